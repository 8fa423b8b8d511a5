// Test support that reads a list as a checking engineer reads it, with a pocket calculator: every
// line whose printed terms make its printed result ("= 809.49 + 0.991·497.66 = 1302.46"), every line
// that prints a load, a sign, a resistance and U, and every ratio whose symbols were printed on the
// line or above it ("M_Ed/M_j,Rd = 1.000" under "M_Ed = 118.53 kNm" and "M_j,Rd = 118.4 kNm"), each
// held to its own figures, U also in the form "1.0004 (als kleinste Zahl über 1: 1.001)". Works on
// the list's cp850 bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace printed_figures {

// The list's bytes that the checks read: its less-or-equal, arrow, superscript two and three.
inline const std::string LE = "\xF3", ARROW = "\x88", SQUARED = "\xFD";

// A list line with its escapes taken out: the raised dot between factors as '*', a superscript as
// "^(...)", a subscript joined to its symbol ("f_1w,d"), a tab as a blank.
inline std::string Figure_Text(const std::string& line)
{
    std::string out;
    bool raised = false;  // a "^(" written and not yet closed
    const auto lower = [&] {
        if (raised) out += ')';
        raised = false;
    };
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        const size_t escape = std::min(line.find('\xCE', i), line.size());
        if (escape > i) {
            out.append(line, i, escape - i);
            i = escape;
        } else if (line.compare(i, 5, "\xCE/.\xCEr") == 0) {
            lower();
            out += '*';
            i += 5;
        } else if (i + 1 == line.size()) {
            out += line[i++];
        } else if (line[i + 1] == '{') {
            const size_t end = line.find('}', i + 2);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            const char letter = line[i + 1];
            if (letter == '/' || letter == '\\' || letter == 'r' || letter == 't') lower();
            if (letter == '/') out += "^(", raised = true;
            if (letter == '\\') out += '_';
            if (letter == 't') out += ' ';
            i += 2;
        }
    }
    lower();
    return out;
}

// Pieces of a line between runs of two or more blanks and after ",  " or ":  ": the statements of
// a line ("F_Ed = 275.27 kN", ">", "F_Rd = 275.21 kN", arrow, "U = 1.001", ">", "1", ...).
inline std::vector<std::string> Statements(const std::string& text)
{
    std::vector<std::string> out;
    std::string piece;
    const auto take = [&] {
        while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        if (!piece.empty()) out.push_back(piece);
        piece.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const size_t gap = std::min(text.find("  ", i), text.size());
        piece.append(text, i, gap - i);
        if (gap == text.size()) break;
        if (!piece.empty() && (piece.back() == ',' || piece.back() == ':')) piece.pop_back();
        take();
        i = std::min(text.find_first_not_of(' ', gap), text.size());
    }
    take();
    return out;
}

// The parts of a statement between " = ".
inline std::vector<std::string> Chain(const std::string& statement)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = statement.find(" = ", start)) != std::string::npos; start = at + 3)
        parts.push_back(statement.substr(start, at - start));
    parts.push_back(statement.substr(start));
    return parts;
}

// A printed number at the start of text: its value and decimals.
struct Figure {
    double value;
    int decimals;
};
inline std::optional<Figure> Leading_Figure(const std::string& text)
{
    static const std::regex number(R"(^ *(-?\d+(?:\.(\d+))?)(?![\d.]))");
    std::smatch m;
    if (!std::regex_search(text, m, number)) return std::nullopt;
    return Figure{std::strtod(m[1].str().c_str(), nullptr), static_cast<int>(m[2].length())};
}

// The formula of printed numbers a part holds, its units taken out; none where it holds a symbol
// or no operation ("135.677*20.0*248.6", "218.07 / 142.8", "10.7 + 2*2^(1/2)*5.0").
inline std::optional<std::string> Number_Formula(const std::string& part)
{
    // Only numbers, operations and the units' letters can make one: most parts hold a symbol.
    static const std::string may_stand = "0123456789 .+-*/()^%kNmc\xFA" + SQUARED;
    if (part.find_first_not_of(may_stand) != std::string::npos || part.find_first_of("0123456789") == std::string::npos ||
        part.find_first_of("+-*/^" + SQUARED) == std::string::npos)
        return std::nullopt;
    static const std::regex unit("(\\d) ?(?:kN/cm|kN/mm|kNm|kN|N/mm\xFD|N/mm|mm\xFD|mm|cm\xFD|cm\xFA|cm|%)(?![A-Za-z_])");
    std::string f = std::regex_replace(part, unit, "$1");
    static const std::regex only(R"(^[-+*/() .0-9^\xFD]+$)"), operation(R"([\d)] *[-+*/^\xFD])");
    if (!std::regex_match(f, only) || !std::regex_search(f, operation)) return std::nullopt;
    return f;
}

// A part that is a figure alone, with its unit or none ("124.1 kN").
inline bool Is_Figure_Alone(const std::string& part)
{
    static const std::regex alone(R"(^ *-?\d+(?:\.\d+)?(?: [^\s\d=]+)?$)");
    return std::regex_match(part, alone);
}

// The value of a formula of numbers, + - * / ( ), powers "^(2)", "^(1/2)" and the squared byte.
class Formula_Reader {
public:
    explicit Formula_Reader(const std::string& text) : s_(text) {}
    std::optional<double> Value()
    {
        const double v = Sum();
        Skip();
        if (!ok_ || at_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void Skip()
    {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool Take(char c)
    {
        Skip();
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    double Sum()
    {
        double v = Product();
        for (;;) {
            if (Take('+')) v += Product();
            else if (Take('-')) v -= Product();
            else return v;
        }
    }
    double Product()
    {
        double v = Power();
        for (;;) {
            if (Take('*')) v *= Power();
            else if (Take('/')) v /= Power();
            else return v;
        }
    }
    double Power()
    {
        double v = Atom();
        for (;;) {
            if (Take(SQUARED[0])) v *= v;
            else if (Take('^')) {
                if (!Take('(')) return ok_ = false, v;
                double e = Atom();
                if (Take('/')) e /= Atom();
                if (!Take(')')) ok_ = false;
                v = std::pow(v, e);
            } else return v;
        }
    }
    double Atom()
    {
        if (Take('-')) return -Atom();
        if (Take('(')) {
            const double v = Sum();
            if (!Take(')')) ok_ = false;
            return v;
        }
        Skip();
        char* end = nullptr;
        const double v = std::strtod(s_.c_str() + at_, &end);
        if (end == s_.c_str() + at_) ok_ = false;
        at_ = static_cast<size_t>(end - s_.c_str());
        return v;
    }
    std::string s_;
    size_t at_ = 0;
    bool ok_ = true;
};

// What a checker makes of a value that printed figures give, beside "1": one rule on every line, a
// sum, a quotient or a product of figures that gives more than 1 by anything a figure shows fails;
// within a millionth of 1 it is 1.
inline bool Exceeds_One(double value) { return value > 1.0 + 1e-6; }

// The figure judged of every U above 1 that three decimals would print as 1.000.
constexpr double SMALLEST_FIGURE_ABOVE_ONE = 1.001;

// Whether value, printed with the decimals of figure, may print as figure: within half a unit of
// its last decimal (a tie either way, for terms whose exact value lies on one).
inline bool Prints_As(double value, const Figure& f)
{
    return std::fabs(value - f.value) <= 0.5 * std::pow(10.0, -f.decimals) * (1.0 + 1e-9) + 1e-12;
}

// The power of ten that turns a formula's unit into its result's (N into kN, N/mm²·mm·mm into kN):
// 10^k nearest to result/value, where the two agree within 10 %; 1 otherwise.
inline double Unit_Factor(double value, double result)
{
    if (value == 0.0 || result == 0.0 || (value > 0) != (result > 0)) return 1.0;
    const double k = std::round(std::log10(result / value));
    return std::fabs(std::log10(result / value) - k) < 0.05 ? std::pow(10.0, k) : 1.0;
}

// A figure of U as a line prints it beside a sign and 1: three decimals ("1.000", "1.001"), or,
// where U lies above 1 by less than three decimals show, its value with the fewest decimals that
// show it above 1 and then the figure judged: "1.0004 (als kleinste Zahl über 1: 1.001)".
struct U_Figure {
    Figure judged;                // the figure the verdict judges and the sign compares with 1
    std::optional<Figure> value;  // the value printed before the smallest figure above 1
};

// The text of a U figure in a pattern (the list's ü is 0x81), and the figure it reads.
inline const std::string U_FIGURE = R"(\d+\.\d{3,9}(?![\d.])(?: \(als kleinste Zahl \x81ber 1: \d+\.\d{3}\))?)";
inline std::optional<U_Figure> Read_U_Figure(const std::string& text)
{
    static const std::regex form(R"(^(\d+\.(\d{3,9}))(?: \(als kleinste Zahl \x81ber 1: (\d+\.\d{3})\))?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    const Figure shown{std::strtod(m[1].str().c_str(), nullptr), static_cast<int>(m[2].length())};
    if (!m[3].matched) return shown.decimals == 3 ? std::optional<U_Figure>(U_Figure{shown, std::nullopt}) : std::nullopt;
    return U_Figure{{std::strtod(m[3].str().c_str(), nullptr), 3}, shown};
}

// The values U may have that print as figure: three decimals up to 1 stand for U no more than 1
// (above 1, however little, prints no figure up to 1); the smallest figure above 1 alone for U from
// 1.0005, the value before it for U within its last digit and above 1.
inline std::pair<double, double> U_Range(const U_Figure& u)
{
    const Figure& f = u.value ? *u.value : u.judged;
    const double half = 0.5 * std::pow(10.0, -f.decimals);
    double low = f.value - half, high = f.value + half;
    if (!u.value && f.value <= 1.0) high = std::fmin(high, 1.0 + 1e-6);
    if (u.value) low = std::fmax(low, 1.0 + 1e-6);
    return {low, high};
}

// Whether a value that printed figures give may stand as U's figure: printed as its figure, never
// a figure up to 1 for a value above 1, and the value before the smallest figure above 1 where it
// stands (0.265 + 0.7354 = 1.0004 prints "1.0004 (als kleinste Zahl über 1: 1.001)", not "1.001").
inline bool Gives_U(double value, const U_Figure& u)
{
    if (u.value) return Exceeds_One(value) && Prints_As(value, *u.value);
    if (Exceeds_One(value) && u.judged.value <= 1.0) return false;
    return Prints_As(value, u.judged);
}

// A line that fails its own figures, and why.
struct Failing_Line {
    int number;          // from 1, in the list
    std::string text;    // the figure text of the line
    std::string why;
};

// What one list gives: its failing lines and how many lines of each kind it holds.
struct Figure_Sweep {
    std::vector<Failing_Line> failing;
    int formula_lines = 0, relation_lines = 0, ratio_lines = 0, verdict_lines = 0;
};

// The sign that stands true between two figures ("<", LE, ">").
inline std::string True_Sign(double a, double b) { return a < b ? "<" : a == b ? LE : ">"; }

namespace detail {

// Whether a statement is a sign to 1 ("<", the list's ≤ byte, ">").
inline bool Is_Sign(const std::string& s) { return s == "<" || s == LE || s == ">"; }

// The verdict of a U figure beside its sign and mark: the sign true of the judged figure to 1,
// "nicht ok" beside every figure above 1 that no tolerance carries and never beside one up to 1, a
// tolerance "(t% Toleranz)" carrying no figure above 1 + t/100; and the value before the smallest
// figure above 1 only where three decimals print it as 1.000, above 1, with the fewest decimals
// that show it so (1.0004, not 1.00040), and 1.001 after it.
inline void Judge_U(const std::string& shown, const U_Figure& u, const std::string& sign, const std::string& mark,
                    std::vector<std::string>* why)
{
    const double U = u.judged.value;
    if (sign != True_Sign(U, 1.0)) why->push_back("sign " + sign + " between U = " + shown + " and 1");
    static const std::regex tolerance(R"(\((\d+(?:\.\d+)?)% Toleranz\))");
    std::smatch t;
    const bool not_ok = mark.find("nicht ok") != std::string::npos, by_tolerance = std::regex_search(mark, t, tolerance);
    if (U > 1.0 && !not_ok && !by_tolerance) why->push_back("U = " + shown + " ok");
    if (U <= 1.0 && not_ok) why->push_back("U = " + shown + " nicht ok");
    if (by_tolerance && !not_ok && U > 1.0 + std::stod(t[1]) / 100.0 + 1e-9)
        why->push_back("U = " + shown + " carried beyond its tolerance");
    if (!u.value) return;
    const Figure& q = *u.value;
    const double coarser = std::pow(10.0, q.decimals - 1), rounded = std::floor(q.value * coarser + 0.5 - 1e-9) / coarser;
    if (!(q.value > 1.0) || q.value > 1.0005 + 1e-12 || q.decimals < 4 || rounded > 1.0 + 1e-12 || U != SMALLEST_FIGURE_ABOVE_ONE)
        why->push_back(shown + " is not the value above 1 that three decimals print as 1.000, then 1.001");
}

// Each "... = formula of numbers = result" of the statements: the result made within its last
// digit (a U beside "sign 1" by the rule); true when the line holds one.
inline bool Check_Formulas(const std::vector<std::string>& st, std::vector<std::string>* why)
{
    bool any = false;
    for (size_t k = 0; k < st.size(); ++k) {
        const std::vector<std::string> parts = Chain(st[k]);
        const bool is_U = k + 2 < st.size() && Is_Sign(st[k + 1]) && st[k + 2] == "1";
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::optional<std::string> formula = Number_Formula(parts[i]);
            if (!formula) continue;
            // The result after the formula, or, where the line names the result first ("F_vr,Rd =
            // 124.1 kN = 0.286·2·F_v,Rd = 0.286·2·217.1 kN"), the figure before it.
            std::optional<Figure> result = i + 1 < parts.size() ? Leading_Figure(parts[i + 1]) : std::nullopt;
            for (size_t j = i; !result && j-- > 0;)
                if (Is_Figure_Alone(parts[j])) result = Leading_Figure(parts[j]);
            if (!result) continue;
            const std::optional<double> value = Formula_Reader(*formula).Value();
            if (!value || !std::isfinite(*value)) continue;
            any = true;
            const double v = *value * Unit_Factor(*value, result->value);
            const std::optional<U_Figure> U = is_U && i + 2 == parts.size() ? Read_U_Figure(parts[i + 1]) : std::nullopt;
            if (!(U ? Gives_U(v, *U) : Prints_As(v, *result)))
                why->push_back("\"" + *formula + "\" gives " + std::to_string(v) + ", not " + (i + 1 < parts.size() ? parts[i + 1] : std::to_string(result->value)));
        }
    }
    return any;
}

// "E unit  sign  R-symbol = R unit ...  →  U... = u  sign  1  mark": the sign true of E and R, U the
// figure E/R gives by the rule, never U up to 1 beside E above R, and U's verdict (Judge_U).
inline bool Check_Relation(const std::string& text, std::vector<std::string>* why)
{
    static const std::regex line("(-?\\d+(?:\\.\\d+)?) (\\S+)  (<|\xF3|>|=)  ([^=]*?) = (-?\\d+(?:\\.\\d+)?) \\2(.*?)\x88  "
                                 "(\\S*U\\S*) = (" + U_FIGURE + ")  (<|\xF3|>)  1  (.*)$");
    std::smatch m;
    if (text.find(ARROW) == std::string::npos || !std::regex_search(text, m, line)) return false;
    const std::optional<U_Figure> u = Read_U_Figure(m[8]);
    if (!u) return false;
    const double E = std::stod(m[1]), R = std::stod(m[5]);
    if (m[3] != True_Sign(E, R)) why->push_back("sign " + m[3].str() + " between " + m[1].str() + " and " + m[5].str());
    if (R > 0.0) {
        if (!Gives_U(std::fabs(E) / R, *u)) why->push_back(m[1].str() + "/" + m[5].str() + " does not give U = " + m[8].str());
        else if (E > R && u->judged.value <= 1.0) why->push_back(m[1].str() + " above " + m[5].str() + " beside U = " + m[8].str());
    }
    Judge_U(m[8], *u, m[9], m[10], why);
    return true;
}

// The value of a formula of symbols and numbers ("M_Ed/M_j,Rd", "η_1 + (1-η_1,lim)*(2*η_3-1)²") from
// the figures printed for its symbols, the line's own before those above; none where a symbol has
// no figure or the part holds no operation between symbols.
inline std::optional<double> Symbol_Formula_Value(const std::string& part, const std::map<std::string, std::string>& on_line,
                                                  const std::map<std::string, std::string>& printed)
{
    static const std::regex symbol("[A-Za-z\x80-\xF9\xFB\xFE\xFF][A-Za-z0-9_,\x80-\xF9\xFB\xFE\xFF]*");
    int symbols = 0;
    // A term printed as a whole before ("0.5*V_pl,Rd = ... = 174.22 kN" for "V_Ed/(0.5*V_pl,Rd)")
    // stands with its own figure.
    std::string text = part;
    for (const auto* defined : {&on_line, &printed})
        for (const auto& [term, figure] : *defined) {
            if (term.find_first_of("*/") == std::string::npos) continue;
            for (size_t at; (at = text.find("(" + term + ")")) != std::string::npos; ++symbols)
                text.replace(at, term.size() + 2, "(" + figure + ")");
        }
    std::string formula;
    auto from = text.cbegin();
    for (std::sregex_iterator s(text.begin(), text.end(), symbol), end; s != end; ++s) {
        formula.append(from, (*s)[0].first);
        from = (*s)[0].second;
        const auto a = on_line.find(s->str()), b = printed.find(s->str());
        if (a == on_line.end() && b == printed.end()) return std::nullopt;
        formula += "(" + (a != on_line.end() ? a->second : b->second) + ")";
        ++symbols;
    }
    formula.append(from, text.cend());
    static const std::regex operation(R"(\) *[-+*/])");
    if (symbols < 2 || !std::regex_search(formula, operation)) return std::nullopt;
    const std::optional<double> v = Formula_Reader(formula).Value();
    return v && std::isfinite(*v) ? v : std::nullopt;
}

// Every "... symbols = u  sign  1" of a line whose symbols were printed on the line or on lines
// above it ("M_Ed = M_d = 118.53 kNm", "M_j,Rd = Σ(F_tr,Rd·h_r) = 118.4 kNm" and then "M_Ed/M_j,Rd
// = 1.000 ≤ 1 ok"; the web's buckling interaction from its printed η): the figures give u as a
// relation line's do, never U up to 1 beside a load printed above its resistance. (c/t stands on
// its own line, Check_CT.)
inline bool Check_Ratio(const std::vector<std::string>& st, const std::map<std::string, std::string>& on_line,
                        const std::map<std::string, std::string>& printed, std::vector<std::string>* why)
{
    bool any = false;
    for (size_t k = 0; k + 2 < st.size(); ++k) {
        if (!Is_Sign(st[k + 1]) || st[k + 2] != "1" || st[k].find("c/t") != std::string::npos) continue;
        std::vector<std::string> parts = Chain(st[k]);
        if (parts.size() < 2) continue;
        const std::optional<U_Figure> u = Read_U_Figure(parts.back());
        std::string symbols = parts[parts.size() - 2];
        const size_t label = symbols.rfind(": ");
        if (label != std::string::npos) symbols.erase(0, label + 2);
        if (!u || Number_Formula(symbols)) continue;
        const std::optional<double> v = Symbol_Formula_Value(symbols, on_line, printed);
        if (!v) continue;
        any = true;
        if (!Gives_U(std::fabs(*v), *u))
            why->push_back(symbols + " of the figures printed gives " + std::to_string(*v) + ", not " + parts.back());
    }
    return any;
}

// Every "... = u  sign  1  mark" of a line that is no relation line: its verdict (Judge_U).
inline bool Check_Verdicts(const std::vector<std::string>& st, std::vector<std::string>* why)
{
    static const std::regex figure("(?:^|= )(" + U_FIGURE + ")$");
    bool any = false;
    for (size_t k = 0; k + 2 < st.size(); ++k) {
        std::smatch m;
        if (!Is_Sign(st[k + 1]) || st[k + 2] != "1" || !std::regex_search(st[k], m, figure)) continue;
        const std::optional<U_Figure> u = Read_U_Figure(m[1]);
        if (!u) continue;
        any = true;
        const std::string mark = k + 3 < st.size() ? st[k + 3] + (k + 4 < st.size() ? " " + st[k + 4] : "") : "";
        Judge_U(m[1], *u, st[k + 1], mark, why);
    }
    return any;
}

// "c/t = a, ... max c/t = ... = b:  U_c/t = ... = u": u the figure of a/b, the c/t of the line, or
// of the line above where the line prints the limit alone ("U_c/t = (c/t) / (max c/t) = 0.303,  max
// c/t = 14.00*ε = 11.39" under "... für c/t = 3.45 (...)"). last_ct keeps the last c/t printed.
inline bool Check_CT(const std::string& text, std::string* last_ct, std::vector<std::string>* why)
{
    static const std::regex ct(R"((^ *|[^x] )c/t = (\d+(?:\.\d+)?))"), limit(R"(max c/t = (?:[^:,]* = )?(\d+(?:\.\d+)?)(?=$|[:,]))"),
        U("U_c/t = (?:\\(c/t\\) / \\(max c/t\\) = )?(" + U_FIGURE + ")");
    std::smatch m;
    if (text.find("c/t") == std::string::npos) return false;
    if (std::regex_search(text, m, ct)) *last_ct = m[2];
    std::smatch l, u;
    if (last_ct->empty() || !std::regex_search(text, l, limit) || !std::regex_search(text, u, U)) return false;
    const double a = std::stod(*last_ct), b = std::stod(l[1]);
    const std::optional<U_Figure> figure = Read_U_Figure(u[1]);
    if (b <= 0.0 || !figure) return false;
    if (!Gives_U(a / b, *figure))
        why->push_back(*last_ct + "/" + l[1].str() + " (c/t / max c/t) does not give U = " + u[1].str());
    return true;
}

// Every "symbol = ... = figure" of the statements into printed (the last figure of a chain), also
// one in parentheses ("(η_1,lim = 0)").
inline void Take_Definitions(const std::vector<std::string>& st, std::map<std::string, std::string>* printed)
{
    static const std::regex number(R"(^ *(-?\d+(?:\.\d+)?)(?: \S+)?$)");
    for (std::string s : st) {
        if (s.size() > 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
        const std::vector<std::string> parts = Chain(s);
        if (parts.size() < 2) continue;
        std::smatch m;
        if (!std::regex_match(parts.back(), m, number)) continue;
        const std::string& head = parts.front();
        const size_t blank = head.find_last_of(' ');
        const std::string symbol = blank == std::string::npos ? head : head.substr(blank + 1);
        if (!symbol.empty()) (*printed)[symbol] = m[1];
    }
}

}  // namespace detail

// The figure text of each line of a list (its bytes).
inline std::vector<std::string> Figure_Lines(const std::string& list)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        lines.push_back(Figure_Text(list.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// Every line of a list (its bytes) that fails its own figures.
inline Figure_Sweep Sweep_Printed_Figures(const std::string& list)
{
    Figure_Sweep sweep;
    std::map<std::string, std::string> printed;
    std::string last_ct;
    int number = 0;
    for (const std::string& text : Figure_Lines(list)) {
        ++number;
        // Every check reads a chain "... = ..." or a figure beside "sign  1"; the lines of the
        // list's graphics hold neither.
        if (text.find('=') == std::string::npos && text.find("  1") == std::string::npos) continue;
        const std::vector<std::string> st = Statements(text);
        std::vector<std::string> why;
        sweep.formula_lines += detail::Check_Formulas(st, &why);
        const bool relation = detail::Check_Relation(text, &why);
        sweep.relation_lines += relation;
        // The line's own symbols before its ratio: "σ_1,w,Ed = ... = 360.1 N/mm²:  U = σ_1,w,Ed/f_1w,d".
        std::map<std::string, std::string> on_line;
        detail::Take_Definitions(st, &on_line);
        if (!relation) sweep.ratio_lines += detail::Check_Ratio(st, on_line, printed, &why);
        if (!relation) sweep.verdict_lines += detail::Check_Verdicts(st, &why);
        sweep.ratio_lines += detail::Check_CT(text, &last_ct, &why);
        for (const auto& d : on_line) printed[d.first] = d.second;
        for (const std::string& w : why) sweep.failing.push_back({number, text, w});
    }
    return sweep;
}

}  // namespace printed_figures
