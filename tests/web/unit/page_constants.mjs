// Lets a Node test import the page's modules from host/web/page/ as they stand. Their
// ./constants.js is written by the build from the C++ constants (tools/page_constants.cpp),
// never kept in the source: this resolves it to the release build's, or to the file
// KW58_PAGE_CONSTANTS names. Import it before the page's modules: with
// `node --import ./tests/web/unit/page_constants.mjs --test ...`, or first thing in a test that
// then imports them with import().
import {register} from 'node:module';
import {pathToFileURL} from 'node:url';

const constants = process.env.KW58_PAGE_CONSTANTS ?
  pathToFileURL(process.env.KW58_PAGE_CONSTANTS).href :
  new URL('../../../build/release/generated/page/constants.js', import.meta.url).href;
const pageDir = new URL('../../../host/web/page/', import.meta.url).href;

register('./page_constants_hooks.mjs', import.meta.url, {data: {constants, pageDir}});
