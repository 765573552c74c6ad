#pragma once
// The townspeople of the lobby street: walkers on the pavements and the market, and people standing at the
// stalls, sitting on the benches and leaning on the walls.
void BuildLobbyFolk();
