// Run before main() in the game's script: main() waits until the page's preference store
// (web/store.js) is ready, that is until this tab may play and the store's values are read.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency('rimshot-store');
  (async () => {
    await window.rimshotStore.ready;
    removeRunDependency('rimshot-store');
  })();
});
