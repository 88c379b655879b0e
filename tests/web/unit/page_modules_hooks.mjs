// The resolve hook of page_modules.mjs: host/web/page/constants.js, whether a module of the page
// imports it as ./constants.js or a test by its path, is KW58_PAGE_CONSTANTS (by default the
// release build's); every other import resolves as Node resolves it.
import {pathToFileURL} from 'node:url';

const kPageConstants = new URL('../../../host/web/page/constants.js', import.meta.url).href;
const kConstants = process.env.KW58_PAGE_CONSTANTS ?
  pathToFileURL(process.env.KW58_PAGE_CONSTANTS).href :
  new URL('../../../build/release/generated/page/constants.js', import.meta.url).href;

export async function resolve(specifier, context, nextResolve) {
  if (specifier.endsWith('constants.js') && context.parentURL &&
      new URL(specifier, context.parentURL).href === kPageConstants) {
    return {url: kConstants, shortCircuit: true};
  }
  return nextResolve(specifier, context);
}
