#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace trevolo {

// The game scene's buttons, top to bottom, down the right-hand side between the north hand
// and the stock; a button that does not fit starts a new column further left. Every
// game-scene button is placed from this one table.
const std::vector<std::string>& gameButtonNames();

// The menu's buttons and where their centres stand, in one table: the player counts side by
// side, the play button below them, the screens (rules, statistics) along the foot, and the
// choices (each a pill of kMenuChoiceSize) in two columns either side. A new menu button
// takes a row here; free places: kMenuFreePlaces.
struct MenuButtonPlace {
    const char* name;
    Vec2 centre;
};
const std::vector<MenuButtonPlace>& menuButtonPlaces();
Vec2 menuButtonPlace(const std::string& name);
inline constexpr Vec2 kMenuChoiceSize{5.3f, 1.33f};
inline constexpr Vec2 kMenuScreenSize{3.8f, 1.33f};
inline constexpr float kMenuChoiceCap = 0.26f;  // one size for every pill's words
// Places in the two columns of choices that no button takes yet.
inline constexpr Vec2 kMenuFreePlaces[] = {{6.7f, -1.4f}, {6.7f, -2.95f}};

// A square button: its centre and side in scene units.
struct ButtonSlot {
    Vec2 centre;
    float side = 1;
};

// A finger needs this much on a phone (CSS pixels; the screen's density turns them into
// device pixels), and this much between two buttons.
inline constexpr float kMinTapCss = 46.0f;
inline constexpr float kTapGapCss = 6.0f;
// The stock's count label, whose top the buttons stay above (text 0.4 units tall).
inline constexpr float kCountLabelY = -0.75f;

// Where the named button goes on this engine's screen; none for a name not in the table.
std::optional<ButtonSlot> gameButtonSlot(const Engine& engine, const std::string& name);
// The left edge of the leftmost button column: the table's columns stay left of it.
float gameButtonsLeftEdge(const Engine& engine);

}  // namespace trevolo
