#pragma once
// The lobby street: a cobbled road between pavements, houses with gabled roofs on both sides, trees, street
// lamps, benches and market stalls, from behind the figure's start to past the end of its walk.
void BuildLobbyStreet();

// Where the townspeople sit: the benches face the road.
inline constexpr float kBenchX = 6.55f;
