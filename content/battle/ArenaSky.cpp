/*
 * Sets the main camera's background to sky at each enabling, if there is one.
 */
#include "content/battle/ArenaSky.h"

#include "host/render/Camera.h"

void ArenaSky::OnEnable() {
  if (Camera* camera = Camera::main()) camera->backgroundColor = sky;
}
