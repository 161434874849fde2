#pragma once

namespace Engine {
class Runtime;
}

// What the browser page may ask the running game, through functions exported to JavaScript: the
// page's console, and the browser tests, which check through them what real input did.
namespace Frontend::WebPage {

void Attach(Engine::Runtime& runtime);
// Counts the loop's frames, drawn or not (tests wait for them), and the ones drawn; the first drawn
// tells the page to take its loading indicator away.
void FrameDone(bool drew);

} // namespace Frontend::WebPage
