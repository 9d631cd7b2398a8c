#pragma once

class IGameUI;

// The refusal of a join or an approval because the world is full (err 47) names the world's member limit, which
// the world's header carries: the header is asked for, then the one-button popup shows. A header that does not
// come shows the refusal without the number.
void ShowMemberCountFullPopup(IGameUI* ui, int worldKey);
