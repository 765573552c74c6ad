#include "content/gallery/GalleryScene.h"

void BuildGalleryScene() {
  BuildGalleryWorld();
  BuildGalleryUi();
}
