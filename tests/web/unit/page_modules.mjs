// Loaded before each of the page's unit tests (node --import, tests/page_unit.cmake): the tests
// import the page's modules from host/web/page/ as they stand, and the one module the build
// writes for them from the game's rules, ./constants.js, comes from this build's generated
// folder (KW58_PAGE_CONSTANTS), as the web build bundles it beside them.
import {register} from 'node:module';

register('./page_modules_hooks.mjs', import.meta.url);
