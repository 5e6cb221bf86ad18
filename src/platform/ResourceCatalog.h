#pragma once
// Every image sheet and sound clip the game loads, with its count and nominal size. The
// asset generator renders exactly these; the headless backend needs nothing more.
#include <string>
#include <string_view>
#include <vector>

namespace trevolo {

struct SheetInfo {
    std::string path;  // "Png/" + sheet name
    int count;
    int width;  // nominal pixels
    int height;
    int renderScale;  // pixel density of the generated files relative to nominal
};

const std::vector<SheetInfo>& imageSheets();
const SheetInfo* findSheet(std::string_view path);

// Sound clips by name, stored as "Sounds/<name>.wav".
namespace clips {
inline constexpr const char* kCard = "card";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kWarning = "warning";
inline constexpr const char* kWin = "win";
inline constexpr const char* kLost = "lost";
inline constexpr const char* kApplause = "applause";
}  // namespace clips

const std::vector<std::string>& soundClips();

// File of image `index` of a sheet, relative to the assets folder.
std::string imageFile(const SheetInfo& sheet, int index);
std::string soundFile(std::string_view clip);

// The app's icon, square, at the sizes desktops ask for; the window shows kWindowIconSize.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int kWindowIconSize = 128;
std::string iconFile(int size);  // "Icons/trevolo-<size>.png"

}  // namespace trevolo
