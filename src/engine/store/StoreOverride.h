#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <memory>

namespace Engine {

// For tests: a fresh store on a file in a new temporary folder becomes the global store for the
// life of this object; the previous global store comes back afterwards and the folder is removed.
class StoreOverride {
public:
    StoreOverride();
    ~StoreOverride();
    StoreOverride(const StoreOverride&) = delete;
    StoreOverride& operator=(const StoreOverride&) = delete;

    Store& Get() { return Store::Instance(); }
    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path File() const { return folder / "store.sqlite"; }

private:
    std::filesystem::path folder;
    std::unique_ptr<Store> previous;
};

} // namespace Engine
