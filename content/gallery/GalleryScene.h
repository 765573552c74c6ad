#pragma once
// The gallery: every primitive, a small composite model, ground markings that fill, a fading and a blinking
// material, particles, a trail, and each UI widget, so that the renderer can be seen before the game's scenes.
// Named objects the screenshot test looks at: "RedBox", "TitleBar", "TitleText", "HorizontalTrack",
// "HorizontalFill", "PressButton".

// The scene builder, registered as "gallery".
void BuildGalleryScene();

// Its two halves.
void BuildGalleryWorld();
void BuildGalleryUi();
