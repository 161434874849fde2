#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A new, empty folder under the system's temporary folder, removed with all it holds when this
// goes. A default-made one holds no folder.
class TempFolder {
public:
    TempFolder() = default;
    // "<prefix>-XXXXXX" with a unique ending; std::runtime_error when it cannot be made.
    explicit TempFolder(std::string_view prefix);
    ~TempFolder();
    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&& other) noexcept;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when there is no folder.
    const std::filesystem::path& Path() const { return path; }

private:
    void Remove() noexcept;

    std::filesystem::path path;
};

} // namespace Engine
