// The page's persistent folder, run before main(): Emscripten's IDBFS mounted at
// /persistent and loaded from the browser's IndexedDB, then saved back after every frame
// that wrote to, truncated, renamed or deleted a file in it (one save at a time; writes made
// during a save are saved right after it). The C++ side reads Module.rimshotStorage: folder,
// and problem ("" while the folder is kept; else why the page keeps nothing, and the game
// plays on an in-memory store). A save that fails is shown on the page (Module.notice) and
// the game plays on: the store's file stays readable and writable in the page's memory.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountPersistentFolder() {
  var storage = Module.rimshotStorage = {folder: '/persistent', problem: '', saves: 0, saving: false, again: false};

  function describe(error) {
    if (error && error.name === 'QuotaExceededError') return "the browser's storage for this page is full";
    if (error && error.name === 'SecurityError') return 'the browser does not let this page keep data';
    return String((error && (error.message || error.name)) || error);
  }
  function tell(text) {
    if (Module.notice) Module.notice(text);
    else console.warn(text);
  }
  function refuse(error) {
    storage.problem = describe(error);
    tell('Progress will not be kept: ' + storage.problem + '.');
  }

  function save() {
    if (storage.saving) {
      storage.again = true;
      return;
    }
    storage.saving = true;
    FS.syncfs(false, function (error) {
      storage.saving = false;
      if (error) tell('Progress could not be saved: ' + describe(error) + '.');
      else storage.saves++;
      if (storage.again) {
        storage.again = false;
        save();
      }
    });
  }
  var scheduled = false;
  function touched(path) {
    if (storage.problem || path.indexOf(storage.folder + '/') !== 0 || scheduled) return;
    scheduled = true;  // after the frame that is writing: one save for all its writes
    Promise.resolve().then(function () {
      scheduled = false;
      save();
    });
  }

  FS.mkdir(storage.folder);
  try {
    if (!window.indexedDB) throw new Error('this browser has no IndexedDB');
    FS.mount(IDBFS, {}, storage.folder);
  } catch (error) {
    refuse(error);
    return;
  }
  addRunDependency('rimshot-storage');
  try {
    FS.syncfs(true, function (error) {
      if (error) refuse(error);
      removeRunDependency('rimshot-storage');
    });
  } catch (error) {
    refuse(error);
    removeRunDependency('rimshot-storage');
  }
  // The file system's calls that change a file, watched for the folder's paths.
  function watch(name, pathOf) {
    var call = FS[name];
    FS[name] = function () {
      var result = call.apply(this, arguments);
      touched(pathOf.apply(null, arguments));
      return result;
    };
  }
  function streamPath(stream) { return stream.path; }
  function givenPath(path) { return typeof path === 'string' ? path : FS.getPath(path); }
  watch('write', streamPath);
  watch('ftruncate', function (fd) { return (FS.getStream(fd) || {}).path || ''; });
  watch('truncate', givenPath);
  watch('rename', givenPath);
  watch('unlink', givenPath);
});
