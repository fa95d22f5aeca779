/*
 * Compares two names from the front, step by step. Where both have a digit, the whole runs are
 * compared as numbers; otherwise one letter is compared with the other, case folded. The first
 * difference decides.
 */
#include "core/utils/natural_order.h"

namespace TessarGame::Core::Runtime::Utils {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Folded(char c) {
    // Folds ASCII letters alone; other bytes stay as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Sign(auto difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

/// The run of digits at the start, without its leading zeros.
std::string_view Number(std::string_view text, std::size_t& length) {
    // `length` covers the leading zeros too, so that the caller can skip the whole run.
    length = 0;
    while (length < text.size() && IsDigit(text[length])) ++length;
    // The last digit stays even when it is a zero: "000" becomes "0".
    std::size_t zeros = 0;
    while (zeros + 1 < length && text[zeros] == '0') ++zeros;
    return text.substr(zeros, length - zeros);
}

}  // namespace

int NaturalCompare(std::string_view x, std::string_view y) {
    while (!x.empty() && !y.empty()) {
        if (IsDigit(x.front()) && IsDigit(y.front())) {
            std::size_t xLength = 0, yLength = 0;
            const std::string_view a = Number(x, xLength), b = Number(y, yLength);
            // However long, a number with more digits is the larger one, so no run can overflow.
            if (a.size() != b.size()) return Sign(static_cast<long>(a.size()) - static_cast<long>(b.size()));
            // With equally many digits, text order is number order.
            if (const int order = a.compare(b)) return Sign(order);
            // The runs may differ in length though their numbers are equal, as in "007" and "7".
            x.remove_prefix(xLength);
            y.remove_prefix(yLength);
            continue;
        }
        // Compared as unsigned, bytes above 127 come after ASCII.
        if (const int order =
                Sign(static_cast<unsigned char>(Folded(x.front())) - static_cast<unsigned char>(Folded(y.front())))) {
            return order;
        }
        x.remove_prefix(1);
        y.remove_prefix(1);
    }
    // One name is used up, so the one with text left comes later: "a" before "a1".
    return Sign(static_cast<long>(x.size()) - static_cast<long>(y.size()));
}

}  // namespace TessarGame::Core::Runtime::Utils
