// The tests read the environment node was started with (SDL's drivers, the font folder).
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  for (var k in process.env) ENV[k] = process.env[k];
});
