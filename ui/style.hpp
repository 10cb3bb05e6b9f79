// The look of every window: one style and the small system font of the game's design.
#pragma once

void InstallerStyle();
