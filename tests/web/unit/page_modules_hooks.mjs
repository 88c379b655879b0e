// The resolve hook of page_modules.mjs: ./constants.js imported by a module of host/web/page/ is
// KW58_PAGE_CONSTANTS (by default the release build's); every other import resolves as Node
// resolves it.
import {pathToFileURL} from 'node:url';

const kPage = new URL('../../../host/web/page/', import.meta.url).href;
const kConstants = process.env.KW58_PAGE_CONSTANTS ?
  pathToFileURL(process.env.KW58_PAGE_CONSTANTS).href :
  new URL('../../../build/release/generated/page/constants.js', import.meta.url).href;

export async function resolve(specifier, context, nextResolve) {
  if (specifier === './constants.js' && context.parentURL?.startsWith(kPage)) {
    return {url: kConstants, shortCircuit: true};
  }
  return nextResolve(specifier, context);
}
