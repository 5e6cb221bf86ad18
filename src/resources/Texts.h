#pragma once
// Every word the game shows, in Italian and in English, in one table: a text is a named
// pair, and the game's language (chosen in the menu, kept under "rulesLang") picks one.
// Italian is the game's own language and the default; its texts are shown exactly as
// written here, trailing blanks included. A new text is one more line below.
#include <string>

#include "platform/Preferences.h"

namespace trevolo {

enum class Language { Italian, English };

struct Words {
    const char* italian;
    const char* english;

    const char* in(Language language) const {
        return language == Language::English ? english : italian;
    }
};

// The language chosen in the menu; Italian until the player picks another.
Language gameLanguage(const Preferences& prefs);
void setGameLanguage(Preferences& prefs, Language language);
// The very first start of the game (nothing stored yet) on a device that asks for another
// language than Italian opens in English, and keeps it; any later start, or an Italian
// device, keeps what is stored (Italian when nothing is).
void pickFirstLanguage(Preferences& prefs, bool deviceSpeaksItalian);
inline std::string say(const Preferences& prefs, const Words& words) {
    return words.in(gameLanguage(prefs));
}

// The cap height at which the words stand no wider than `width` (the game's bold face runs
// 0.86 of the cap height a letter on average), at most `cap`.
float fittingCap(const std::string& words, float width, float cap);

namespace texts {

// Refusals, on the banner.
inline constexpr Words kDrawFirst{"Devi Prima Pescare!!", "Draw a card first!!"};
inline constexpr Words kInvalidPlay{"Giocata Non Valida!!", "Not a valid play!!"};
inline constexpr Words kNoDiscardLeft{"Combinazione Non Valida!! Non hai lo scarto ",
                                      "Not allowed!! Keep a card to discard"};
inline constexpr Words kNothingSelected{"Nessuna Carta Selezionata !!", "No card selected!!"};
inline constexpr Words kNotOpenedAttach{"Non hai aperto ancora !!", "Open before you attach!!"};
inline constexpr Words kAttachInvalid{"Appoggio non valido !!", "That does not fit the meld!!"};
inline constexpr Words kNotOpenedTake{"Non hai ancora Aperto!!",
                                      "Open before you take a discard!!"};
inline constexpr Words kDiscardRefused{"Scarto non ammesso !!", "Select one card to discard!!"};

// The table.
inline constexpr Words kSeatWest{"Ovest", "West"};
inline constexpr Words kSeatNorth{"Nord", "North"};
inline constexpr Words kSeatEast{"Est", "East"};
inline constexpr Words kYourTurn{"Tocca a te", "Your turn"};
inline constexpr Words kPoints{" punti", " points"};
inline constexpr Words kOpening{"apertura: ", "opening: "};

// The end of a deal.
inline constexpr Words kStockOut{"Mazzo finito: nessun vincitore", "Stock used up: no winner"};
inline constexpr Words kYouWon{"Hai vinto!", "You won!"};
inline constexpr Words kComputerWins{"Vince il computer", "The computer wins"};

// The hint.
inline constexpr Words kHintButton{"Suggerimento", "Hint"};
inline constexpr Words kHintDraw{"Suggerimento: pesca dal mazzo", "Hint: draw from the stock"};
inline constexpr Words kHintTake{"Suggerimento: prendi lo scarto", "Hint: take the discard"};
inline constexpr Words kHintLayDown{"Suggerimento: cala queste carte (",
                                    "Hint: lay these cards down ("};
inline constexpr Words kHintLayDownEnd{" punti)", " points)"};
inline constexpr Words kHintAttach{"Suggerimento: attacca questa carta", "Hint: attach this card"};
inline constexpr Words kHintAttachJoker{"Suggerimento: attacca questa carta e riprendi il jolly",
                                        "Hint: attach this card and win the joker back"};
inline constexpr Words kHintDiscard{"Suggerimento: scarta questa carta", "Hint: discard this card"};

// The menu.
inline constexpr Words kRules{"Regole", "Rules"};
inline constexpr Words kStatistics{"Statistiche", "Statistics"};
inline constexpr Words kFastDeal{"Distribuzione veloce: ", "Fast deal: "};
inline constexpr Words kSortOnArrival{"Ordina all'arrivo: ", "Sort on arrival: "};
inline constexpr Words kYes{"sì", "yes"};
inline constexpr Words kNo{"no", "no"};
inline constexpr Words kLevel{"Livello: ", "Level: "};
inline constexpr Words kLevelNormal{"Normale", "Normal"};
inline constexpr Words kLevelExpert{"Esperto", "Expert"};
inline constexpr Words kLevelEasy{"Facile", "Easy"};
inline constexpr Words kLanguage{"Lingua: Italiano", "Language: English"};
inline constexpr Words kStoreNotice{"Statistiche non salvate: spazio non scrivibile",
                                    "Statistics not saved: no room to write them"};

// Points matches: the menu's choice and the score sheet between deals.
inline constexpr Words kPointsMatch{"Partita a 101: ", "Match to 101: "};
inline constexpr Words kScoreTitle{"Punteggio", "Score"};
inline constexpr Words kScoreDeal{"Mano", "Deal"};
inline constexpr Words kScoreTotal{"Totale", "Total"};
inline constexpr Words kScoreYou{"Tu", "You"};
inline constexpr Words kScoreContinue{"Continua", "Continue"};
inline constexpr Words kMatchYouWon{"Hai vinto la partita!", "You won the match!"};
inline constexpr Words kMatchTie{"Parità: si gioca un'altra mano", "A tie: one more deal"};
// On the statistics screen: the matches to 101 the human won, of those it started.
inline constexpr Words kMatchesWon{"Vinte a 101: ", "Won to 101: "};
inline constexpr Words kMatchesOf{" su ", " of "};

// Going on with a deal: the menu's offer, taking moves back, a look at the table.
inline constexpr Words kResume{"Riprendi la partita", "Resume the game"};
inline constexpr Words kSaveUnreadable{"Partita salvata illeggibile: non si può riprendere",
                                       "Saved game unreadable: it cannot be resumed"};
inline constexpr Words kUndo{"Annulla", "Undo"};
inline constexpr Words kLookAtTable{"Guarda il tavolo", "Look at the table"};
inline constexpr Words kGoOn{"Continua", "Continue"};

// The statistics screen.
inline constexpr Words kReset{"Azzera", "Reset"};
inline constexpr Words kClose{"Chiudi", "Close"};
inline constexpr Words kResetQuestion{"Azzerare tutte le statistiche?", "Reset all statistics?"};
inline constexpr Words kResetYes{"Sì, azzera", "Yes, reset"};
inline constexpr Words kResetNo{"No", "No"};
inline constexpr Words kRecordRun{"Vittorie consecutive: ", "Longest winning run: "};
inline constexpr Words kRecordTurns{"Vittoria in meno turni: ", "Fewest turns to win: "};
inline constexpr Words kTwoPlayers{"2 giocatori", "2 players"};
inline constexpr Words kFourPlayers{"4 giocatori", "4 players"};

// The phone page's card that offers a new build.
inline constexpr Words kNewVersion{"Nuova versione — tocca per aggiornare",
                                   "New version — tap to update"};

// The rules screen.
inline constexpr Words kHowToPlay{"Come si gioca", "How to play"};
// The button names the other language, in that language.
inline constexpr Words kOtherLanguage{"English", "Italiano"};

// Painted into the art by the asset generator, one sheet per language.
inline constexpr Words kArtPlayers{" Giocatori", " Players"};
inline constexpr Words kArtPlay{"GIOCA", "PLAY"};
inline constexpr Words kArtSkip{"Salta", "Skip"};
inline constexpr Words kArtQuit{"Esci", "Quit"};
inline constexpr Words kArtYes{"Sì", "Yes"};
inline constexpr Words kArtNo{"No", "No"};
inline constexpr Words kArtTip{"Consiglio", "Tip"};
inline constexpr Words kArtLeave{"Lasciare la partita?", "Leave the game?"};
inline constexpr Words kArtStatistics{"STATISTICHE", "STATISTICS"};
inline constexpr Words kArtNewRecord{"NUOVO RECORD!", "NEW RECORD!"};
inline constexpr Words kArtGames2{"Partite a 2 giocatori", "Games with 2 players"};
inline constexpr Words kArtGames4{"Partite a 4 giocatori", "Games with 4 players"};
inline constexpr Words kArtWinsInARow{"Vittorie consecutive", "Wins in a row"};
inline constexpr Words kArtFewestTurns{"Vittoria in meno turni", "Win in fewest turns"};
inline constexpr Words kArtRun{"Serie:", "Run:"};
inline constexpr Words kArtTurns{"Turni:", "Turns:"};
inline constexpr Words kArtRows[4] = {{"Partite giocate", "Games played"},
                                      {"Vinte da te", "You won"},
                                      {"Vinte dal computer", "Computer won"},
                                      {"Senza vincitore", "No winner"}};

// The house advertisement's tips, two lines each.
inline constexpr Words kTips[6][2] = {
    {{"Per aprire servono", "To open you need"}, {"almeno 40 punti.", "at least 40 points."}},
    {{"Dopo l'apertura puoi", "Once you have opened"},
     {"pescare dagli scarti.", "you may take the discard."}},
    {{"Riprendi un jolly dal tavolo", "Win a joker back from the table"},
     {"con la carta che sostituisce.", "with the card it stands for."}},
    {{"Tieni sempre una carta:", "Always keep one card:"},
     {"vince chi scarta l'ultima.", "discarding the last one wins."}},
    {{"Al massimo un jolly", "At most one joker"}, {"in ogni combinazione.", "in each meld."}},
    {{"Ordina la mano per seme", "Sort your hand by suit"},
     {"o per valore col pulsante.", "or by rank with the button."}},
};

}  // namespace texts
}  // namespace trevolo
