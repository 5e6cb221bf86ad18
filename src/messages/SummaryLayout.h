#pragma once
// Where the summary panels' digits stand, in scene units from the panel's centre (y up).
// The panel art draws its boxes round these same places.
namespace trevolo::summary {

// The panel and its digits are drawn at this scale, so the panel's art (9 x 11 units)
// lies inside the table's 10.8-unit height with a margin on every screen.
inline constexpr float kPanelScale = 0.9f;

inline constexpr float kDigitStep = 0.4f;   // from one digit's centre to the next
inline constexpr float kDigitScale = 2.5f;  // of the digit images' nominal size

inline constexpr float kRecordX = 0.0f;  // the first digit of a record
inline constexpr float kRecordY = -3.6f;

// Games played, won by the human, won by the computers, and the rest.
inline constexpr float kStatsX = -1.0f;
inline constexpr float kStatsRowY[4] = {-1.4f, -2.53f, -3.65f, -4.7f};

}  // namespace trevolo::summary
