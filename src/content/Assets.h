#pragma once

namespace Content {

// Builds every cached asset (board styles, figure meshes, flat figure pictures, sounds) at once, on
// several threads, so a front end can pay for them at start-up in one go instead of on first use
// during play. Calling it again, or using an asset before, is harmless: each cache is built once.
void PrepareAssets();

} // namespace Content
