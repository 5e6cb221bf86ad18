#include "menus/RulesText.h"

namespace trevolo {

namespace {
using K = RulesItem::Kind;
constexpr int C = 0, S = 1, H = 2, D = 3;  // clubs, spades, hearts, diamonds
constexpr int JOLLY = 14;

RulesItem heading(const char* it, const char* en) {
    return {K::Heading, it, en};
}
RulesItem line(const char* it, const char* en) {
    return {K::Line, it, en};
}
RulesItem cards(std::vector<RulesItem::Picture> pictures) {
    return {K::Cards, "", "", std::move(pictures)};
}
}  // namespace

const std::vector<RulesItem>& rulesItems() {
    static const std::vector<RulesItem> items = {
        heading("Il mazzo", "The deck"),
        line("Due mazzi da 52 carte, dal dorso diverso, e quattro jolly:",
             "Two 52-card decks with different backs, and four jokers:"),
        line("108 carte. Ognuno riceve 13 carte; la seguente apre gli scarti.",
             "108 cards. Each player gets 13; the next card starts the discards."),
        cards({{1, H}, {13, S}, {12, D}, {7, C}, {JOLLY, 0}}),

        heading("Le combinazioni", "Melds"),
        line("Tris o poker: tre o quattro carte dello stesso valore, semi diversi.",
             "Set: three or four cards of one rank, each of a different suit."),
        cards({{7, C}, {7, S}, {7, H}, {7, D}}),
        line("Scala: tre o più carte dello stesso seme in fila.",
             "Run: three or more cards of one suit in sequence."),
        cards({{4, H}, {5, H}, {6, H}, {7, H}}),
        line("L'asso sta sotto il 2 (A-2-3) o sopra il re (Q-K-A), mai tutti e due.",
             "The ace goes below the 2 (A-2-3) or above the king (Q-K-A), never both."),
        cards({{1, S}, {2, S}, {3, S}, {12, D}, {13, D}, {1, D}}),
        line("Punti: figure 10, le altre carte il loro numero; l'asso 1 sotto il 2,",
             "Points: court cards 10, the others their number; the ace 1 below the 2,"),
        line("10 sopra il re e 11 in un tris.", "10 above the king and 11 in a set."),

        heading("I jolly", "Jokers"),
        line("Un jolly sostituisce qualsiasi carta; al massimo uno per combinazione.",
             "A joker stands for any card; at most one joker in a meld."),
        cards({{8, C}, {JOLLY, 0}, {10, C}}),
        line("Dopo l'apertura puoi riprendere un jolly dal tavolo mettendo al suo",
             "Once you have opened you can win a joker back from the table by putting"),
        line("posto la carta che sostituisce: qui il 9 di fiori.",
             "in the card it stands for: here the 9 of clubs."),
        cards({{9, C}}),

        heading("L'apertura", "Opening"),
        line("La prima calata di ognuno deve valere almeno 40 punti in tutto.",
             "Your first lay-down must be worth at least 40 points in all."),
        line("Esempio: tre re (30) e 5-6-7 di fiori (18) fanno 48 punti.",
             "For example: three kings (30) and 5-6-7 of clubs (18) make 48."),
        cards({{13, S}, {13, H}, {13, D}, {5, C}, {6, C}, {7, C}}),
        line("Selezionando le carte vedi accanto alla mano quanto valgono.",
             "When you select cards, their points show beside your hand."),

        heading("Il turno", "Your turn"),
        line("Pesca dal mazzo; dopo l'apertura puoi prendere invece l'ultimo scarto.",
             "Draw from the stock; once opened you may take the top discard instead."),
        line("Calare: tocca le carte per sceglierle, poi tocca il tavolo.",
             "Lay down: tap cards to select them, then tap the table."),
        line("Attaccare (dopo l'apertura): scegli le carte, tocca una combinazione.",
             "Attach (once opened): select cards, then tap a meld on the table."),
        line("Scartare: scegli una sola carta e tocca gli scarti: il turno passa.",
             "Discard: select one card and tap the discards: the turn passes on."),
        line("Tieni sempre almeno una carta da scartare.",
             "Always keep at least one card to discard."),

        heading("Chi vince", "Winning"),
        line("Vince chi scarta la sua ultima carta.",
             "The first to discard their last card wins the deal."),
        line("Se il mazzo finisce, la smazzata termina senza vincitore.",
             "If the stock runs out, the deal ends with no winner."),
    };
    return items;
}

}  // namespace trevolo
