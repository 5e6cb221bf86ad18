#pragma once
// Numbers as every command takes them: plain decimal, never octal, hex, a sign or an
// exponent, and within the range the caller gives, so nothing is silently clamped.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Screen.h"

namespace trevolo {

// Bad input: one line on stderr, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Digits only, no leading zero ("0" itself is fine), in lo..hi. On failure `problem` says
// why in a few words, e.g. "not a decimal whole number".
std::optional<std::uint64_t> parseWhole(std::string_view text, std::uint64_t lo, std::uint64_t hi,
                                        std::string& problem);
// Digits with an optional fraction ("2", "0.25"), in 0..max.
std::optional<double> parseAmount(std::string_view text, double max, std::string& problem);
// "WxH", both sides whole numbers in 1..16384.
std::optional<Screen> parseScreenSize(std::string_view text, std::string& problem);
// The value of a `--size` option, as every command takes it; throws UsageError naming the
// option and the value.
Screen sizeOption(std::string_view text);

// A value for an error line: quoted, at most its first 80 characters, every byte that is
// not printable ASCII written as \xHH.
std::string quote(std::string_view text);

// CLI11 checks on the same rules.
CLI::Validator wholeIn(std::uint64_t lo, std::uint64_t hi);
CLI::Validator amountUpTo(double max);

// Seeds of the random source.
inline constexpr std::uint64_t kMaxSeed = 9223372036854775807ull;
// The longest run or wait that a command takes: a day.
inline constexpr double kMaxWaitSeconds = 86400;

}  // namespace trevolo
