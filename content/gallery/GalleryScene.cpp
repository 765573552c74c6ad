/*
 * Registers the sound clips before the UI looks them up by name.
 */
#include "content/gallery/GalleryScene.h"

#include "content/audio/SoundClips.h"

void BuildGalleryScene() {
  RegisterSoundClips();
  BuildGalleryWorld();
  BuildGalleryUi();
}
