// SPDX-License-Identifier: GPL-3.0-or-later
// The core's test programs under Node see the process's environment, as they do natively.
// (Plain old JavaScript: emscripten's optimiser reads only that.)
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var environment = process.env;
  for (var name in environment) ENV[name] = environment[name];
});
