#pragma once

namespace Engine {
class Runtime;
}

// What the browser page may ask the running game, through functions exported to JavaScript: the
// page's console, and the browser tests, which check through them what real input did.
namespace Frontend::WebPage {

void Attach(Engine::Runtime& runtime);
// Counts the frames drawn; the first one tells the page to take its loading indicator away.
void FrameShown();

} // namespace Frontend::WebPage
