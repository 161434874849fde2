// The browser side of app/platform/Web.cpp and WebPage.cpp, linked in with --js-library.
mergeInto(LibraryManager.library, {
  // Mounts IndexedDB at `folder` and copies what it holds into memory; the game starts when that is
  // done (chess3d_storage_ready), with an empty store where IndexedDB is missing or fails.
  chess3d_mount_storage__deps: ["$FS", "$IDBFS"],
  chess3d_mount_storage: function (folder) {
    const dir = UTF8ToString(folder);
    Module.chess3dStorage = { requested: 0, synced: 0, running: false, error: null };
    FS.mkdirTree(dir);
    try {
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      console.error("chess3d: no IndexedDB here, progress lasts only until the page closes: " + e);
      Module._chess3d_storage_ready();
      return;
    }
    FS.syncfs(true, (err) => {
      if (err) console.error("chess3d: reading saved data from IndexedDB failed: " + err);
      Module._chess3d_storage_ready();
    });
    // A hidden page may never come back (the tab is closed, the phone ends it): commit and copy now.
    const hidden = () => Module._chess3d_page_hidden();
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") hidden();
    });
    window.addEventListener("pagehide", hidden);
  },

  // IndexedDB keeps what the folder held at the last copy: the store's file is written in memory and
  // copied on after each commit. Copies queue behind one another, so the last holds the last commit.
  chess3d_sync_storage__deps: ["$FS"],
  chess3d_sync_storage: function () {
    const s = Module.chess3dStorage;
    s.requested++;
    if (s.running) return;
    const run = () => {
      s.running = true;
      const upTo = s.requested;
      FS.syncfs(false, (err) => {
        s.running = false;
        if (err) {
          s.error = String(err);
          console.error("chess3d: saving to IndexedDB failed: " + err);
        } else {
          s.synced = upTo;
        }
        if (s.requested > upTo) run();
      });
    };
    run();
  },

  // The first frame is drawn: the page takes its loading indicator away.
  chess3d_tell_page_shown: function () {
    if (Module.chess3dShown) Module.chess3dShown();
  },
});
