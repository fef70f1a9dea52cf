/*
 * Carries the launcher's choices between the user's configuration, a LauncherChoices value and the
 * program-wide settings. ReadKeptChoices and KeepChoices must agree on every key and type, or a
 * choice is lost between runs. CurrentChoices only copies the settings out; putting choices into
 * effect is left to the launcher.
 */
#include "kept_choices.h"

#include <algorithm>
#include <optional>

#include "model/format.h"
#include "model/name_text.h"
#include "model/settings.h"
#include "toolkit/user_config.h"

namespace {

// Keys count seats from 1 and the arrays from 0: "launcher/name3" belongs to names[2].
std::string NameKey(u32 seat) { return Format("launcher/name%u", seat); }
std::string ComputerKey(u32 seat) { return Format("launcher/computer%u", seat); }

std::optional<u32> ReadInRange(const CUserConfig& config, const std::string& key, u32 low, u32 high) {
    // Compared as signed numbers, so a negative entry fails the lower bound instead of turning
    // into a huge u32.
    const std::optional<int> value = config.ReadInt(key);
    if (!value || *value < static_cast<int>(low) || *value > static_cast<int>(high)) return std::nullopt;
    return static_cast<u32>(*value);
}

// Only a name the name prompt could have kept: one edited into the file with controls or past
// the length limit is not taken.
std::string ReadName(const CUserConfig& config, u32 seat) {
    const std::string name = config.ReadString(NameKey(seat)).value_or(std::string());
    return KeptName(name) == name ? name : std::string();
}

}  // namespace

// The launcher skips writing when this finds nothing changed, so a new field must be compared here
// too.
bool LauncherChoices::operator==(const LauncherChoices& other) const {
    return players == other.players && gameType == other.gameType && showAllCards == other.showAllCards &&
           doubleShoots == other.doubleShoots && std::equal(std::begin(names), std::end(names), other.names) &&
           std::equal(std::begin(computerSeat), std::end(computerSeat), other.computerSeat);
}

LauncherChoices ReadKeptChoices() {
    const CUserConfig config;
    LauncherChoices choices;
    choices.players = ReadInRange(config, "launcher/players", kMinPlayers, kMaxPlayers).value_or(kStartPlayers);
    // Needs the players read above, since they set the upper bound. With 4 players a kept type 3
    // exceeds the 2 offered and gives the start type 2; with 5 players only type 1 is offered, so
    // the fallback becomes 1.
    choices.gameType = ReadInRange(config, "launcher/gameType", 1, OfferedGameTypes(choices.players))
                           .value_or(KeptGameType(kStartGameType, choices.players));
    choices.showAllCards = config.ReadBool("launcher/showAllCards").value_or(false);
    choices.doubleShoots = config.ReadBool("launcher/doubleShoots").value_or(false);
    for (u32 seat = 1; seat <= kSeats; ++seat) choices.names[seat - 1] = ReadName(config, seat);
    for (u32 seat = 1; seat <= kPlayingSeats; ++seat)
        choices.computerSeat[seat - 1] = config.ReadBool(ComputerKey(seat)).value_or(false);
    return choices;
}

// Writes the values unchecked, as ReadKeptChoices checks them on the way back.
void KeepChoices(const LauncherChoices& choices) {
    CUserConfig config;
    config.WriteInt("launcher/players", static_cast<int>(choices.players));
    config.WriteInt("launcher/gameType", static_cast<int>(choices.gameType));
    config.WriteBool("launcher/showAllCards", choices.showAllCards);
    config.WriteBool("launcher/doubleShoots", choices.doubleShoots);
    for (u32 seat = 1; seat <= kSeats; ++seat) config.WriteString(NameKey(seat), choices.names[seat - 1]);
    for (u32 seat = 1; seat <= kPlayingSeats; ++seat)
        config.WriteBool(ComputerKey(seat), choices.computerSeat[seat - 1]);
}

LauncherChoices CurrentChoices() {
    LauncherChoices choices;
    choices.players = g_nPlayers;
    choices.gameType = g_nGameType;
    choices.showAllCards = g_bShowAllCards;
    choices.doubleShoots = g_bDoubleShoots;
    std::copy(std::begin(g_strPlayerName), std::end(g_strPlayerName), choices.names);
    std::copy(std::begin(g_bComputerSeat), std::end(g_bComputerSeat), choices.computerSeat);
    return choices;
}
