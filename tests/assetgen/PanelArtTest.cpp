// The summary panels are painted round the places where the game sets its digits: every
// figure must land on the white of a value box, clear of box edges and captions.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "PanelArt.h"
#include "messages/SummaryLayout.h"

namespace trevolo {
namespace {

class PaintedPanel {
  public:
    explicit PaintedPanel(int index, Language language = Language::Italian)
        : surface_(
              cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(art::kPanelW), int(art::kPanelH)),
              cairo_surface_destroy) {
        cairo_t* cr = cairo_create(surface_.get());
        smallestCap_ = art::paintSummaryPanel(cr, index, language);
        cairo_destroy(cr);
        cairo_surface_flush(surface_.get());
    }
    // At a point in scene units from the panel's centre.
    bool whiteAt(float x, float y) const {
        const int px = int(art::kPanelW / 2 + x * 100), py = int(art::kPanelH / 2 - y * 100);
        const auto* row = cairo_image_surface_get_data(surface_.get()) +
                          py * cairo_image_surface_get_stride(surface_.get());
        const std::uint32_t c = reinterpret_cast<const std::uint32_t*>(row)[px];
        return ((c >> 16) & 0xFF) > 245 && ((c >> 8) & 0xFF) > 245 && (c & 0xFF) > 245;
    }

    double smallestCap() const { return smallestCap_; }

  private:
    double smallestCap_ = 0;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// A figure's box: half a digit wide either side of its centre, and its figure's height.
constexpr float kHalfWidth = 0.18f;
constexpr float kHalfHeight = 0.24f;

void expectRoomForFigures(const PaintedPanel& panel, float x, float y, int digits) {
    for (int i = 0; i < digits; ++i) {
        const float cx = x + summary::kDigitStep * float(i);
        for (float dx : {-kHalfWidth, 0.0f, kHalfWidth})
            for (float dy : {-kHalfHeight, 0.0f, kHalfHeight})
                EXPECT_TRUE(panel.whiteAt(cx + dx, y + dy))
                    << "digit " << i << " at " << cx << ", " << y << " (+" << dx << ", +" << dy
                    << ")";
    }
}

TEST(SummaryPanelArt, EveryFigureOfUpToFourDigitsLandsInsideItsBox) {
    for (Language language : {Language::Italian, Language::English}) {
        for (int players : {0, 3}) {
            SCOPED_TRACE(players == 0 ? "two players" : "four players");
            for (int record : {0, 1})
                expectRoomForFigures(PaintedPanel(players + record, language), summary::kRecordX,
                                     summary::kRecordY, 4);
            const PaintedPanel statistics(players + 2, language);
            for (float y : summary::kStatsRowY)
                expectRoomForFigures(statistics, summary::kStatsX, y, 4);
        }
    }
}

TEST(SummaryPanelArt, CaptionsReadOnTheSmallestWindow) {
    // On a 640 x 360 window a scene unit (100 nominal pixels) is 360 / 10.8 pixels, and the
    // game draws the panel at summary::kPanelScale.
    const double pixels = summary::kPanelScale * 360.0 / 10.8 / 100.0;
    for (Language language : {Language::Italian, Language::English}) {
        for (int index = 0; index < 6; ++index) {
            const PaintedPanel panel(index, language);
            EXPECT_GE(panel.smallestCap() * pixels, 10.0) << "panel " << index;
        }
    }
}

}  // namespace
}  // namespace trevolo
