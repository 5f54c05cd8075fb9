/*
 * Holds the ready-made teams and copies one into its slot's store keys. DropDownTeamSelect calls
 * the copy for slots that have no name yet, while TeamEditorScreen calls it for all eight when the
 * player asks for presets. Nothing is flushed here, so callers that need the teams saved at once
 * flush the store themselves.
 */
#include "teams/PresetTeams.h"

#include "engine/PrefsStore.h"
#include "prefs/Keys.h"

namespace fc {

// Row order is slot order, and each row is in batting order, so moving an entry changes the key it
// is written to. A row short of eleven names still compiles and leaves empty strings at its end.
const std::array<PresetTeam, 8>& PresetTeams() {
  // Built once, on the first call, and kept until the program ends, so references to its rows stay
  // valid between calls.
  static const std::array<PresetTeam, 8> table{{
      {"Harbour Herons",
       {"Ravi Quillfeather", "Tomas Brindlewood", "Arjun Pebbleton", "Milo Ashcombe", "Kiran Thornwhistle",
        "Owen Marrowby", "Dev Larkspurrow", "Felix Copperkettle", "Sanjay Mistwood", "Hugo Fernbrake",
        "Nikhil Oatfield"}},
      {"Copper Foxes",
       {"Rohan Hazelburr", "Elias Windmere", "Vikram Stonequill", "Leo Brackenfold", "Aman Puddlecote",
        "Jasper Hollowmint", "Imran Cloudsley", "Theo Wickerbee", "Sunil Gorseham", "Casper Driftmoor",
        "Zubin Tallowcroft"}},
      {"Saltmarsh Rovers",
       {"Arlo Reedmantle", "Pranav Duskwell", "Finn Barleycorn", "Rahul Ivyhatch", "Basil Cobblestone",
        "Yusuf Marigoldby", "Ezra Thimbleton", "Kabir Frostmeadow", "Otis Lanternby", "Ishaan Bramblecott",
        "Rufus Tidewhistle"}},
      {"Ironbark Owls",
       {"Anil Moonbracket", "Silas Pennyroyal", "Varun Quarrystone", "Ned Applethwaite", "Tariq Ravenstitch",
        "Gideon Mossgrove", "Aditya Kettlewing", "Ansel Birchpocket", "Manish Cinderfell", "Wilf Hollyhock",
        "Darius Snowbarrow"}},
      {"Lantern Comets",
       {"Omar Starglimmer", "Benji Figtree", "Rajesh Woolcombe", "Caspian Dewberry", "Faisal Nettlefold",
        "Toby Gingerwick", "Harish Cloverdale", "Linus Pumpkinridge", "Sameer Fogbottom", "Percy Lindenfeather",
        "Naveen Wrenhollow"}},
      {"Meadow Strikers",
       {"Idris Sparrowgate", "Archie Buttonwood", "Gopal Mintbrook", "Rowan Teacaddy", "Zane Marmaladeby",
        "Ajay Honeysett", "Bram Quiverleaf", "Rishi Windlebury", "Cedric Sootfinch", "Amit Larchmere",
        "Hamish Pebblewick"}},
      // The all-star side: the pick of the first six.
      {"Allstar Select",
       {"Ravi Quillfeather", "Rohan Hazelburr", "Finn Barleycorn", "Silas Pennyroyal", "Omar Starglimmer",
        "Idris Sparrowgate", "Kiran Thornwhistle", "Imran Cloudsley", "Kabir Frostmeadow", "Gideon Mossgrove",
        "Naveen Wrenhollow"}},
      {"Thistle Rangers",
       {"Kofi Brambleshank", "Lachlan Inkwell", "Deepak Rushcombe", "Magnus Toffeeridge", "Vivek Moonwhistle",
        "Barnaby Quince", "Suresh Haverbeck", "Orin Larkfield", "Tejas Plumtwig", "Jonah Crickhollow",
        "Mihir Sandpiper"}},
  }};
  return table;
}

void WritePresetTeam(PrefsStore& store, int slot) {
  // Tested before the index is formed: slot 0 would otherwise wrap to a huge std::size_t.
  if (slot < 1 || slot > static_cast<int>(PresetTeams().size())) return;
  const PresetTeam& preset = PresetTeams()[static_cast<std::size_t>(slot - 1)];
  store.SetString(keys::Team(slot), preset.team);
  // For slot 3 and n 1 this stores "Arlo Reedmantle", from row 2, under "Bat1Team3".
  for (int n = 1; n <= 11; ++n) store.SetString(keys::BatTeam(n, slot), preset.bats[static_cast<std::size_t>(n - 1)]);
}

}  // namespace fc
