// Plays the computer against itself at skills 0, 2, 5, 8 and 10, on the game's own engine and
// strategies with no window and no waits, and prints how often each skill beats each other skill
// and how much the player who opens gains by it.
//
//   skilltable [GAMES_PER_PAIRING] [SEED] [--markdown]
//
// Every pair of different skills plays GAMES_PER_PAIRING games with each skill opening, so the
// opener's advantage cancels out of the combined figures. Two computers of the same skill play
// twice GAMES_PER_PAIRING games, which measure that advantage. Each game's deal and every draw
// after it come from a seed made of SEED, the two skills in their seats and the game's number, so
// a run repeats exactly, and a longer run begins with the games of a shorter one.

#include "game/GameEngine.h"
#include "game/GameWindowControls.h"
#include "rules/GameOptions.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::array<int, 5> Skills { 0, 2, 5, 8, 10 };
constexpr int SkillCount = int(Skills.size());
constexpr long DefaultGames = 2000;
constexpr std::uint64_t DefaultSeed = 20240601;
// A whole game turns 52 cards, two at a time; a game still going after this many turns means the
// engine has stopped making progress.
constexpr int MaxTurns = 1000000;

// Two computer players, and no pauses: every delay reads as 0 seconds. Their skills are set for
// each game.
GameOptions computerOptions()
{
    GameOptions options;
    for (int player = 1; player <= 2; ++player)
        options.setPerson(player, false);
    for (int delay = 1; delay <= GameOptions::DelayCount; ++delay)
        options.setDelayCaption(delay, QStringLiteral("0"));
    return options;
}

// A window that shows nothing and never waits; only the turn timer matters, because the engine
// switches it on whenever the next computer move is due.
struct SilentWindow : GameWindowControls {
    bool timer1 = false;
    bool timer2 = false;
    void setTimer1(bool on) override { timer1 = on; }
    void setTimer2(bool on) override { timer2 = on; }
    bool isTimer2On() const override { return timer2; }
    void setPanelText(int, const QString&) override { }
    void centrePanelText(int) override { }
    void setWinnersBoxVisible(bool) override { }
    void setWinnersCaption(const QString&) override { }
    void waitSeconds(double) override { }
};

std::uint64_t splitMix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The seed of one game: the run's seed, the skills in seat 1 and seat 2, and the game's number.
std::uint64_t gameSeed(std::uint64_t seed, int skill1, int skill2, long game)
{
    std::uint64_t h = splitMix64(seed);
    h = splitMix64(h ^ std::uint64_t(skill1));
    h = splitMix64(h ^ std::uint64_t(skill2));
    return splitMix64(h ^ std::uint64_t(game));
}

struct Tally {
    long player1Wins = 0;
    long player2Wins = 0;
    long ties = 0;
    long games() const { return player1Wins + player2Wins + ties; }
};

// The engine between two computers, on the rules alone: no view is told of the cards it turns.
class Match {
public:
    Match()
        : random([this] { return dealSeed; })
        , engine(shared, random, options, window)
    {
        shared.CardWidth = 71;
        shared.CardHeight = 96;
        shared.CardAspect = float(96.0 / 71.0);
        shared.CardBack = 64;
        shared.PlayerNames[1] = QStringLiteral("Player 1");
        shared.PlayerNames[2] = QStringLiteral("Player 2");
    }

    // Deals with this seed and lets the two computers play the game out, turn by turn as the
    // window's timer would call them; returns false if the game did not end properly.
    bool play(int skill1, int skill2, std::uint64_t seed, Tally& tally)
    {
        options.setSkill(1, skill1);
        options.setSkill(2, skill2);
        dealSeed = seed;
        engine.NewGame();
        int turns = 0;
        while (window.timer1 && turns++ < MaxTurns)
            engine.onTimer1Tick();
        const GameState& state = engine.state();
        if (engine.table().anyPresent() || state.Score[1] + state.Score[2] != CardTable::SlotCount)
            return false;
        if (state.Score[1] > state.Score[2])
            ++tally.player1Wins;
        else if (state.Score[2] > state.Score[1])
            ++tally.player2Wins;
        else
            ++tally.ties;
        return true;
    }

private:
    std::uint64_t dealSeed = 0;
    CommonVariables shared;
    RandomSource random;
    GameOptions options = computerOptions();
    SilentWindow window;
    GameEngine engine;
};

double percent(long part, long whole)
{
    return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole);
}

// Half the width of the 95% confidence interval of a proportion near one half, in points.
double margin95(long games)
{
    return games == 0 ? 0.0 : 100.0 * 1.96 * std::sqrt(0.25 / double(games));
}

bool parseCount(const char* text, long& value)
{
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || parsed <= 0)
        return false;
    value = long(parsed);
    return true;
}

bool parseSeed(const char* text, std::uint64_t& value)
{
    char* end = nullptr;
    if (*text == '-')
        return false;
    value = std::strtoull(text, &end, 0);
    return end != text && *end == '\0';
}

// The results of a run: tally[a][b] holds the games with Skills[a] in seat 1 and Skills[b] in
// seat 2.
struct Results {
    long gamesPerSeating = 0;
    std::uint64_t seed = 0;
    std::array<std::array<Tally, SkillCount>, SkillCount> tally {};

    // Games between skill a and skill b with either in either seat, and how many of them a won.
    long gamesBetween(int a, int b) const
    {
        return a == b ? tally[a][a].games() : tally[a][b].games() + tally[b][a].games();
    }
    // On the diagonal each game is counted once from each seat, so a's wins are half of the games
    // that someone won.
    double winPercent(int a, int b) const
    {
        if (a == b)
            return percent(tally[a][a].player1Wins + tally[a][a].player2Wins, 2 * tally[a][a].games());
        return percent(tally[a][b].player1Wins + tally[b][a].player2Wins, gamesBetween(a, b));
    }
    double tiePercent(int a, int b) const
    {
        return a == b ? percent(tally[a][a].ties, tally[a][a].games())
                      : percent(tally[a][b].ties + tally[b][a].ties, gamesBetween(a, b));
    }
    Tally sameSkillTotal() const
    {
        Tally total;
        for (int s = 0; s < SkillCount; ++s) {
            total.player1Wins += tally[s][s].player1Wins;
            total.player2Wins += tally[s][s].player2Wins;
            total.ties += tally[s][s].ties;
        }
        return total;
    }
    long totalGames() const
    {
        long total = 0;
        for (const auto& row : tally)
            for (const Tally& t : row)
                total += t.games();
        return total;
    }
};

bool playAll(Results& results)
{
    Match match;
    for (int a = 0; a < SkillCount; ++a)
        for (int b = 0; b < SkillCount; ++b) {
            // Two equal skills have only one seating; it gets the games of both.
            const long games = a == b ? 2 * results.gamesPerSeating : results.gamesPerSeating;
            for (long g = 0; g < games; ++g)
                if (!match.play(Skills[a], Skills[b], gameSeed(results.seed, Skills[a], Skills[b], g),
                        results.tally[a][b])) {
                    std::fprintf(stderr, "skilltable: game %ld of skill %d against %d did not finish\n", g,
                        Skills[a], Skills[b]);
                    return false;
                }
        }
    return true;
}

// A table of one percentage per pairing of skills, rows against columns.
template <typename Percent>
void printMatrix(Percent percentFor)
{
    std::printf("  row\\col");
    for (int skill : Skills)
        std::printf("%7d", skill);
    std::printf("\n");
    for (int a = 0; a < SkillCount; ++a) {
        std::printf("  %7d", Skills[a]);
        for (int b = 0; b < SkillCount; ++b)
            std::printf("%7.1f", percentFor(a, b));
        std::printf("\n");
    }
}

void printPlain(const Results& r)
{
    const long perPairing = 2 * r.gamesPerSeating;
    std::printf("Twinflip computer against computer, skills 0 2 5 8 10\n");
    std::printf("%ld games per pairing and seating, seed %llu, %ld games in all\n", r.gamesPerSeating,
        (unsigned long long)r.seed, r.totalGames());
    std::printf("(repeat with: skilltable %ld %llu)\n\n", r.gamesPerSeating, (unsigned long long)r.seed);

    std::printf("Percent of games the row's skill wins against the column's skill.\n");
    std::printf("Both seatings combined, %ld games per cell; a tie is not a win (ties below).\n", perPairing);
    std::printf("On the diagonal, how often one of two equal players wins: half the games not tied.\n\n");
    printMatrix([&r](int a, int b) { return r.winPercent(a, b); });

    std::printf("\nPercent of games tied (the same both ways).\n\n");
    printMatrix([&r](int a, int b) { return r.tiePercent(a, b); });

    std::printf("\nFirst-move advantage: the same skill in both seats, player 1 opens.\n\n");
    std::printf("  %-7s %7s %9s %9s %7s %17s\n", "skill", "games", "P1 wins", "P2 wins", "ties",
        "P1 share of wins");
    auto row = [](const char* label, const Tally& t) {
        std::printf("  %-7s %7ld %8.1f%% %8.1f%% %6.1f%% %16.1f%%\n", label, t.games(),
            percent(t.player1Wins, t.games()), percent(t.player2Wins, t.games()), percent(t.ties, t.games()),
            percent(t.player1Wins, t.player1Wins + t.player2Wins));
    };
    for (int s = 0; s < SkillCount; ++s)
        row(std::to_string(Skills[s]).c_str(), r.tally[s][s]);
    row("all", r.sameSkillTotal());

    std::printf("\nMargin of error (95%%): +/-%.1f points on each cell and each skill's row above,\n",
        margin95(perPairing));
    std::printf("+/-%.1f points on the \"all\" row.\n", margin95(r.sameSkillTotal().games()));
}

void printMarkdown(const Results& r)
{
    const long perPairing = 2 * r.gamesPerSeating;
    std::printf("Percent of games the row's skill wins against the column's skill, computer against "
                "computer, each skill opening in half of the %ld games of a cell; a tie is not a win "
                "(`skilltable %ld %llu`, margin of error +/-%.1f points). On the diagonal, one of two "
                "equal players wins half the games not tied:\n\n",
        perPairing, r.gamesPerSeating, (unsigned long long)r.seed, margin95(perPairing));
    std::printf("| wins %% | vs 0 | vs 2 | vs 5 | vs 8 | vs 10 |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (int a = 0; a < SkillCount; ++a) {
        std::printf("| **skill %d** |", Skills[a]);
        for (int b = 0; b < SkillCount; ++b)
            std::printf(" %.1f |", r.winPercent(a, b));
        std::printf("\n");
    }

    std::printf("\nPercent of games tied:\n\n");
    std::printf("| ties %% | vs 0 | vs 2 | vs 5 | vs 8 | vs 10 |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (int a = 0; a < SkillCount; ++a) {
        std::printf("| **skill %d** |", Skills[a]);
        for (int b = 0; b < SkillCount; ++b)
            std::printf(" %.1f |", r.tiePercent(a, b));
        std::printf("\n");
    }

    std::printf("\nThe first move, with the same skill in both seats (player 1 opens):\n\n");
    std::printf("| skill | games | player 1 wins | player 2 wins | ties | player 1's share of wins |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    auto row = [](const std::string& label, const Tally& t) {
        std::printf("| %s | %ld | %.1f%% | %.1f%% | %.1f%% | %.1f%% |\n", label.c_str(), t.games(),
            percent(t.player1Wins, t.games()), percent(t.player2Wins, t.games()), percent(t.ties, t.games()),
            percent(t.player1Wins, t.player1Wins + t.player2Wins));
    };
    for (int s = 0; s < SkillCount; ++s)
        row(std::to_string(Skills[s]), r.tally[s][s]);
    row("all", r.sameSkillTotal());
}

int usage()
{
    std::fprintf(stderr, "usage: skilltable [GAMES_PER_PAIRING] [SEED] [--markdown]\n"
                         "  GAMES_PER_PAIRING  games with each skill opening, per pair of skills (default %ld)\n"
                         "  SEED               the seed every game's seed is made from (default %llu)\n"
                         "  --markdown         print Markdown tables instead of plain text\n",
        DefaultGames, (unsigned long long)DefaultSeed);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Results results;
    results.gamesPerSeating = DefaultGames;
    results.seed = DefaultSeed;
    bool markdown = false;
    int position = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--markdown") == 0)
            markdown = true;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return usage();
        else if (position == 0 && parseCount(argv[i], results.gamesPerSeating))
            ++position;
        else if (position == 1 && parseSeed(argv[i], results.seed))
            ++position;
        else
            return usage();
    }

    const auto start = std::chrono::steady_clock::now();
    if (!playAll(results))
        return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (markdown)
        printMarkdown(results);
    else
        printPlain(results);
    // The time goes to the error stream, so the results on the output stream repeat byte for byte.
    std::fprintf(stderr, "%ld games in %.1f s (%.0f games a second)\n", results.totalGames(), seconds,
        double(results.totalGames()) / seconds);
    return 0;
}
