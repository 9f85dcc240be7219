/*
 * Fills parameters and expressions into text. The text is scanned for dollar signs; a plain name
 * is looked up, while the content of braces is tried as a parameter, then as pick(), and finally
 * as arithmetic for the Calculator. A chosen option of pick() is itself substituted, so the two
 * functions call each other. Random draws all advance the caller's generator, which makes the
 * order of evaluation part of the result.
 */
#include "templates/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace pack {
namespace {

using platform::trimmed;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool isNameCharacter(char c) {
    // The cast is required, since std::isalnum is undefined for negative values, as bytes outside
    // ASCII can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Takes the longest run of name characters, which may be empty. With i = 3, "lamp_$i" gives
// "lamp_3", but "$i_lamp" asks for "i_lamp" and needs "${i}_lamp" instead.
std::string_view takeName(std::string_view& text) {
    const auto length = static_cast<size_t>(std::ranges::find_if_not(text, isNameCharacter) - text.begin());
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}

const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::invalid_argument(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

// The standard distributions differ between libraries, and a level must look the same wherever it is built.
double nextFraction(std::minstd_rand& random) {
    // The generator yields 1 to max(), so the fraction lies strictly between 0 and 1.
    return static_cast<double>(random()) / (random.max() + 1.0);
}

/// Works out arithmetic by recursive descent, one function for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, std::minstd_rand& random)
        : whole_(text), rest_(text), variables_(variables), random_(random) {}

    double run() {
        const double result = comparison();
        // Text left over is an error, as in "2 3", and so is a result that is infinite or not a
        // number, for instance from "1 / 0".
        if (!trimmed(rest_).empty() || !std::isfinite(result)) fail();
        return result;
    }

private:
    // Yields 1 or 0 when there is an operator. Comparisons do not chain: "1 < 2 < 3" leaves "< 3"
    // over, which run() rejects.
    double comparison() {
        const double left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    // The loop makes the operators group from the left: "10 - 4 - 3" is 3. A recursive call on the
    // right would give 9.
    double sum() {
        double result = product();
        while (true) {
            if (take("+")) {
                result += product();
            } else if (take("-")) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        double result = operand();
        while (true) {
            if (take("*")) {
                result *= operand();
            } else if (take("/")) {
                result /= operand();
            } else if (take("%")) {
                // fmod keeps the sign of the left side: "-7 % 3" is -1.
                result = std::fmod(result, operand());
            } else {
                return result;
            }
        }
    }

    double operand() {
        // The minus binds to the operand alone, more tightly than any binary operator.
        if (take("-")) return -operand();
        if (take("(")) {
            const double inner = comparison();
            if (!take(")")) fail();
            return inner;
        }
        take("$");  // Allowed before a name, as outside the braces.
        if (rest_.empty()) fail();
        // In arithmetic a name has to start with a letter; everything else is read as a number.
        if (!std::isalpha(static_cast<unsigned char>(rest_.front()))) return literal();
        const std::string_view name = takeName(rest_);
        // The bracket decides between a function and a parameter, so a parameter called "min" does
        // not hide the function.
        if (take("(")) return call(name, arguments());
        const std::optional<float> value = platform::parseFloat(valueOf(name, variables_));
        if (!value) throw std::invalid_argument(fmt::format("the parameter \"{}\" is not a number", name));
        return *value;
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return value;
    }

    // The opening bracket is already consumed. At least one argument is needed, as comparison()
    // fails on an empty list.
    std::vector<double> arguments() {
        std::vector<double> values = {comparison()};
        while (take(",")) values.push_back(comparison());
        if (!take(")")) fail();
        return values;
    }

    // Functions are told apart by name and number of arguments; a known name with the wrong number
    // ends at the same error as an unknown one. Angles are in degrees, so sin(30) is 0.5.
    double call(std::string_view name, const std::vector<double>& values) {
        if (values.size() == 1) {
            if (name == "sin") return std::sin(values[0] * kRadiansPerDegree);
            if (name == "cos") return std::cos(values[0] * kRadiansPerDegree);
            if (name == "abs") return std::abs(values[0]);
            if (name == "floor") return std::floor(values[0]);
        } else if (values.size() == 2) {
            if (name == "min") return std::min(values[0], values[1]);
            if (name == "max") return std::max(values[0], values[1]);
            if (name == "rand") return std::lerp(values[0], values[1], nextFraction(random_));
        }
        throw std::invalid_argument(fmt::format("no function \"{}\" of {} arguments", name, values.size()));
    }

    // Drops the surrounding spaces even when the symbol is not there. operand() relies on this
    // when it looks at the first character.
    bool take(std::string_view symbol) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    [[noreturn]] void fail() const { throw std::invalid_argument(fmt::format("cannot work out \"{}\"", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
    std::minstd_rand& random_;
};

// Four decimals are a tenth of a millimetre; whole numbers come out bare, so that they can go into names.
std::string numberText(double value) {
    std::string text = fmt::format("{:.4f}", value);
    // The decimal point stops the trimming, so "100.0000" becomes "100." and then "100", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A tiny negative value such as -0.00001 is rounded to "-0.0000" and would otherwise come out
    // as "-0".
    return text == "-0" ? "0" : text;
}

std::string evaluate(std::string_view expression, const Variables& variables, std::minstd_rand& random) {
    constexpr std::string_view kPick = "pick(";
    expression = trimmed(expression);
    // Checked before any arithmetic, so that a parameter holding text, such as a colour name, can
    // stand in braces and is passed on unchanged.
    if (const auto found = variables.find(expression); found != variables.end()) return found->second;
    if (!expression.starts_with(kPick) || !expression.ends_with(')')) {
        return numberText(Calculator(expression, variables, random).run());
    }
    const auto choices = platform::split(expression.substr(kPick.size(), expression.size() - kPick.size() - 1), ',');
    if (choices.empty()) throw std::invalid_argument("pick() has nothing to pick from");
    // The options are text, not arithmetic: "pick(2+3, $name)" yields either "2+3" or the value of
    // name.
    return substitute(trimmed(choices[random() % choices.size()]), variables, random);
}

}  // namespace

// Consumes `text` from the front. Inserted values are not scanned again, so a dollar sign inside a
// parameter's value stays as it is.
std::string substitute(std::string_view text, const Variables& variables, std::minstd_rand& random) {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else if (text.starts_with('{')) {
            // The first closing brace ends the expression, so braces cannot be nested.
            const size_t close = text.find('}');
            if (close == text.npos) throw std::invalid_argument("\"${\" is never closed");
            result += evaluate(text.substr(1, close - 1), variables, random);
            text.remove_prefix(close + 1);
        } else {
            result += valueOf(takeName(text), variables);
        }
    }
    return result.append(text);
}

}  // namespace pack
