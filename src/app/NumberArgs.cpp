#include "app/NumberArgs.h"

#include <charconv>
#include <cstdio>

namespace trevolo {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.empty();
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::optional<std::uint64_t> parseWhole(std::string_view text, std::uint64_t lo, std::uint64_t hi,
                                        std::string& problem) {
    if (text.empty()) {
        problem = "empty, not a number";
        return std::nullopt;
    }
    if (!allDigits(text)) {
        problem = "not a decimal whole number";
        return std::nullopt;
    }
    if (text.size() > 1 && text[0] == '0') {
        problem = "a leading zero is not allowed";
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        problem = "out of " + std::to_string(lo) + ".." + std::to_string(hi);
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseAmount(std::string_view text, double max, std::string& problem) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    if (text.empty()) {
        problem = "empty, not a number";
        return std::nullopt;
    }
    if (!allDigits(whole) || !allDigits(fraction)) {
        problem = "not a decimal number";
        return std::nullopt;
    }
    if (whole.size() > 1 && whole[0] == '0') {
        problem = "a leading zero is not allowed";
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value <= max)) {
        problem = "out of 0.." + number(max);
        return std::nullopt;
    }
    return value;
}

std::optional<Screen> parseScreenSize(std::string_view text, std::string& problem) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        problem = "not WxH, e.g. 1920x1080";
        return std::nullopt;
    }
    constexpr std::uint64_t kMaxSide = 16384;
    std::string why;
    const auto w = parseWhole(text.substr(0, x), 1, kMaxSide, why);
    const auto h = w ? parseWhole(text.substr(x + 1), 1, kMaxSide, why) : std::nullopt;
    if (!h) {
        problem = "not WxH with sides in 1.." + std::to_string(kMaxSide) + ", e.g. 1920x1080";
        return std::nullopt;
    }
    return Screen{int(*w), int(*h)};
}

Screen sizeOption(std::string_view text) {
    std::string problem;
    const auto screen = parseScreenSize(text, problem);
    if (!screen)
        throw UsageError("--size " + quote(text) + ": " + problem);
    return *screen;
}

std::string quote(std::string_view text) {
    constexpr std::size_t kMaxShown = 80;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte > 0x7e || byte == '"' || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += char(byte);
        }
    }
    out += "\"";
    if (text.size() > kMaxShown)
        out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

CLI::Validator wholeIn(std::uint64_t lo, std::uint64_t hi) {
    return CLI::Validator(
        [lo, hi](std::string& text) {
            std::string problem;
            return parseWhole(text, lo, hi, problem) ? std::string() : quote(text) + ": " + problem;
        },
        "", "");
}

CLI::Validator amountUpTo(double max) {
    return CLI::Validator(
        [max](std::string& text) {
            std::string problem;
            return parseAmount(text, max, problem) ? std::string() : quote(text) + ": " + problem;
        },
        "", "");
}

}  // namespace trevolo
