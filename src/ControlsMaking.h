#pragma once

// When a window makes its controls: at once, or when it is first shown, before which no one
// sees them. Its title, place, size and icon are its own from the start either way.
enum class TControlsMaking { AtOnce, WhenFirstShown };
