/*
 * Gives the arrows their damage up front, then launches them volley by volley from the coroutine
 * that finally switches the marking off.
 */
#include "bosses/skills/UltArrow.h"

#include "bosses/skills/UltArrowAttack.h"
#include "host/scene/GameObject.h"

void UltArrow::HandOver() {
  for (GameObject* arrow : Arrows)
    if (auto* a = arrow->GetComponent<UltArrowAttack>()) a->damage = Damage;
}

Routine UltArrow::DeActiveCor() {
  // Integer division: 144 arrows over 6 volleys give 24 each; a remainder would stay unlaunched.
  const int perVolley = static_cast<int>(Arrows.size()) / Volleys;
  for (int j = 0; j < Volleys; ++j) {
    for (int i = 0; i < perVolley; ++i) {
      GameObject* arrow = Arrows[static_cast<std::size_t>(j * perVolley + i)];
      // Steps of 15 degrees close the circle with 24 arrows. Arrow 3 of volley 2 heads 45 + 20 =
      // 65 degrees.
      const float heading = 15.0f * static_cast<float>(i) + 10.0f * static_cast<float>(j);
      arrow->SetActive(false);
      arrow->transform.SetParent(nullptr, true);
      arrow->transform.SetPosition(transform->position() + Vector3(0, 1, 0));
      arrow->transform.SetRotation(Math::Euler(0, heading, 0));
      if (auto* a = arrow->GetComponent<UltArrowAttack>()) a->Heading = heading;
      arrow->SetActive(true);
    }
    co_await WaitForSeconds{VolleyInterval};
  }
  co_await WaitForSeconds{0.1f};
  gameObject->SetActive(false);
}
