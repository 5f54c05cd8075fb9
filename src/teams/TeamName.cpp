/*
 * Copies the input's text at the call; later typing needs another call.
 */
#include "teams/TeamName.h"

#include "engine/Ui.h"

namespace fc {

void TeamName::StoreTeam() { theTeamName = inputFieldTeam->text; }

}  // namespace fc
