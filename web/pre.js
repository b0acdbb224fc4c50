// Run before main() in the game's script: main() waits until the page's preference store
// (web/store.js) is ready, that is until this tab may play and the store's values are read,
// and until the page's mixer (web/mixer.js) has started its worklet or given up on it.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency('rimshot-store');
  (async () => {
    await Promise.all([window.rimshotStore.ready, window.rimshotMixer.ready]);
    removeRunDependency('rimshot-store');
  })();
});
