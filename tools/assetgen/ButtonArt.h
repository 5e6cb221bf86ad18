#pragma once
// Menu and game-scene buttons.
#include <cairo.h>

#include "resources/Texts.h"

namespace trevolo::art {

// Player-count buttons: image 0 is the chosen look, image 1 the other one.
void paintPlayerButton(cairo_t* cr, double w, double h, int players, bool chosen,
                       Language language);
void paintPlayButton(cairo_t* cr, double w, double h, Language language);
void paintHomeButton(cairo_t* cr);
// 0: sorting by suit, 1: sorting by rank.
void paintSortButton(cairo_t* cr, int index);
// 0: sound on, 1: sound off.
void paintSoundButton(cairo_t* cr, int index);
void paintSkipButton(cairo_t* cr, double w, double h, Language language);
// The menu's "Esci", which ends the desktop app.
void paintQuitButton(cairo_t* cr, double w, double h, Language language);
// The answers of the leave question: 0 "Sì", 1 "No".
void paintAnswerButton(cairo_t* cr, double w, double h, int index, Language language);
// Blank bases for buttons whose words the game writes over them: a pill (0 plain, 1 lit)
// and a round one.
void paintTextButton(cairo_t* cr, double w, double h, bool lit);
void paintRoundBlank(cairo_t* cr);
// A flat backdrop, stretched by the game: 0 opaque, 1 translucent.
void paintVeil(cairo_t* cr, double w, double h, int index);
// A glowing frame that stands round a card the hint points at.
void paintCardHighlight(cairo_t* cr, double w, double h);

}  // namespace trevolo::art
