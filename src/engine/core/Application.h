#pragma once

namespace Engine {

class Application {
public:
    // Asks the front end to close after this frame; the runtime only raises the flag.
    static void Quit();
    static bool IsQuitRequested();
};

} // namespace Engine
