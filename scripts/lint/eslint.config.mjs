// ESLint's configuration for every script of the repository (scripts/static-analysis.sh runs it
// from the repository's root with --config): the page's modules and its service worker in the
// browser, the tests, benchmarks and tools under Node. ESLint's recommended rules and a few of
// its own that catch slips (== for ===, a let never reassigned), every finding an error.
import js from '@eslint/js';
import globals from 'globals';

export default [
  {ignores: ['build/**', 'build-*/**', 'dist/**', 'out/**', '**/node_modules/**']},
  js.configs.recommended,
  {
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    languageOptions: {ecmaVersion: 2022, sourceType: 'module'},
    rules: {
      // A caught error that is not looked at is named all the same (`catch (error)`).
      'no-unused-vars': ['error', {caughtErrors: 'none'}],
      'eqeqeq': 'error',
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  {
    files: ['host/web/page/**/*.js'],
    // Module: the game's Emscripten module, which the page sets up as window.Module.
    languageOptions: {globals: {...globals.browser, Module: 'readonly'}},
  },
  {
    files: ['host/web/sw_template.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
  },
  {
    files: ['**/*.mjs'],
    languageOptions: {globals: globals.node},
  },
  // The browser tests and benchmarks hand functions to the page (page.evaluate), which run there.
  {
    files: ['tests/web/*.mjs', 'bench/web/*.mjs', 'docs/*.mjs'],
    languageOptions: {globals: {...globals.node, ...globals.browser}},
  },
];
