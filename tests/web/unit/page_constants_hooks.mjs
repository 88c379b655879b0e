// The resolve hook of page_constants.mjs: host/web/page/constants.js, however a module names
// it, is the build's file.
let constants = '';
let pageConstants = '';

export function initialize(data) {
  constants = data.constants;
  pageConstants = new URL('constants.js', data.pageDir).href;
}

export function resolve(specifier, context, next) {
  if (specifier.endsWith('constants.js') && context.parentURL &&
      new URL(specifier, context.parentURL).href === pageConstants) {
    return {url: constants, shortCircuit: true};
  }
  return next(specifier, context);
}
