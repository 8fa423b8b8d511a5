// Test support that reads a list as a checking engineer reads it, with a pocket calculator: every
// line whose printed terms make its printed result ("= 809.49 + 0.991·497.66 = 1302.46"), every line
// that prints a load, a sign, a resistance and U, and every line that prints a load and U of it
// against a resistance printed above, each held to its own figures. Works on the list's cp850 bytes.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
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
    for (size_t i = 0; i < line.size();) {
        if (line.compare(i, 5, "\xCE/.\xCEr") == 0) {
            lower();
            out += '*';
            i += 5;
        } else if (static_cast<unsigned char>(line[i]) != 0xCE || i + 1 == line.size()) {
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
    static const std::regex gap(R"((?:[,:] {2,}| {2,}))");
    for (std::sregex_token_iterator i(text.begin(), text.end(), gap, -1), end; i != end; ++i) {
        std::string s = *i;
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (!s.empty()) out.push_back(s);
    }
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
// sum, a quotient or a product of figures that gives more than 1 by anything a figure shows fails,
// its U printed at least as the smallest figure above 1 (0.2798 + 0.721 = 1.0008 is 1.001, not
// 1.000); within a millionth of 1 it is 1.
inline bool Exceeds_One(double value) { return value > 1.0 + 1e-6; }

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

// A printed figure of three decimals beside a sign and 1: U's figure after the rule (1.0007 gives
// 1.001, not 1.000; 1.0104 gives 1.010).
inline bool Gives_U(double value, const Figure& U)
{
    if (Exceeds_One(value) && U.value <= 1.0) return false;
    return Prints_As(value, U) || (value > 1.0 && value < 1.001 && U.value == 1.001);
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

// Each "... = formula of numbers = result" of the statements: the result made within its last
// digit (a U beside "sign 1" by the rule); true when the line holds one.
inline bool Check_Formulas(const std::vector<std::string>& st, std::vector<std::string>* why)
{
    bool any = false;
    for (size_t k = 0; k < st.size(); ++k) {
        const std::vector<std::string> parts = Chain(st[k]);
        const bool is_U = k + 2 < st.size() && (st[k + 1] == "<" || st[k + 1] == LE || st[k + 1] == ">") && st[k + 2] == "1";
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
            const bool last_U = is_U && i + 2 == parts.size();
            if (!(last_U ? Gives_U(v, *result) : Prints_As(v, *result)))
                why->push_back("\"" + *formula + "\" gives " + std::to_string(v) + ", not " + std::to_string(result->value));
        }
    }
    return any;
}

// "E unit  sign  R-symbol = R unit ...  →  U... = u  sign  1  mark": the sign true of E and R, U the
// figure of E/R (or 1.001 where E is printed above R and E/R rounds to 1.000), never U up to 1
// beside E above R, the sign of U to 1 true, and "nicht ok" beside every U above 1 that no
// tolerance carries.
inline bool Check_Relation(const std::string& text, std::vector<std::string>* why)
{
    static const std::regex line("(-?\\d+(?:\\.\\d+)?) (\\S+)  (<|\xF3|>|=)  ([^=]*?) = (-?\\d+(?:\\.\\d+)?) \\2(.*?)\x88  "
                                 "(\\S*U\\S*) = (\\d+\\.\\d{3})  (<|\xF3|>)  1  (.*)$");
    std::smatch m;
    if (!std::regex_search(text, m, line)) return false;
    const double E = std::stod(m[1]), R = std::stod(m[5]), U = std::stod(m[8]);
    if (m[3] != True_Sign(E, R)) why->push_back("sign " + m[3].str() + " between " + m[1].str() + " and " + m[5].str());
    if (R > 0.0) {
        const Figure u{U, 3};
        const bool gives = Gives_U(std::fabs(E) / R, u);
        if (!gives) why->push_back(m[1].str() + "/" + m[5].str() + " does not give U = " + m[8].str());
        else if (E > R && U <= 1.0) why->push_back(m[1].str() + " above " + m[5].str() + " beside U = " + m[8].str());
    }
    if (m[9] != True_Sign(U, 1.0)) why->push_back("sign " + m[9].str() + " between U = " + m[8].str() + " and 1");
    const bool not_ok = m[10].str().find("nicht ok") != std::string::npos;
    const bool by_tolerance = m[10].str().find("Toleranz") != std::string::npos;
    if (U > 1.0 && !not_ok && !by_tolerance) why->push_back("U = " + m[8].str() + " ok");
    if (U <= 1.0 && not_ok) why->push_back("U = " + m[8].str() + " nicht ok");
    return true;
}

// "A = ... = a unit:  U = A/B = u  sign  1": the load A printed on the line and its resistance B
// printed above it give u as a relation line's figures do. (A ratio of two symbols alone prints no
// terms to check.)
inline bool Check_Ratio(const std::string& text, const std::map<std::string, std::string>& on_line,
                        const std::map<std::string, std::string>& printed, std::vector<std::string>* why)
{
    static const std::regex ratio("(?:^ *|  )(?:U\\S* = )?([^ =/()]+)/([^ =/()]+) = (\\d+\\.\\d{3})  (<|\xF3|>)  1(?:  |$)");
    std::smatch m;
    if (!std::regex_search(text, m, ratio)) return false;
    const auto a = on_line.find(m[1]), b = printed.find(m[2]);
    if (a == on_line.end() || b == printed.end()) return false;
    const double A = std::stod(a->second), B = std::stod(b->second), U = std::stod(m[3]);
    if (B <= 0.0) return true;
    const bool gives = Gives_U(A / B, Figure{U, 3});
    if (!gives) why->push_back(a->second + "/" + b->second + " (" + m[1].str() + "/" + m[2].str() + ") does not give " + m[3].str());
    else if (A > B && U <= 1.0) why->push_back(m[1].str() + " = " + a->second + " above " + m[2].str() + " = " + b->second +
                                         " beside U = " + m[3].str());
    return true;
}

// Every "... = u  sign  1  mark" of a line that is no relation line: the sign true of u to 1 and
// "nicht ok" beside every u above 1 that no tolerance carries, never beside one up to 1.
inline bool Check_Verdicts(const std::vector<std::string>& st, std::vector<std::string>* why)
{
    static const std::regex figure(R"((?:^|= )(\d+\.\d{3})$)");
    bool any = false;
    for (size_t k = 0; k + 2 < st.size(); ++k) {
        std::smatch m;
        if (!(st[k + 1] == "<" || st[k + 1] == LE || st[k + 1] == ">") || st[k + 2] != "1" ||
            !std::regex_search(st[k], m, figure))
            continue;
        any = true;
        const double U = std::stod(m[1]);
        const std::string mark = k + 3 < st.size() ? st[k + 3] + (k + 4 < st.size() ? " " + st[k + 4] : "") : "";
        if (st[k + 1] != True_Sign(U, 1.0)) why->push_back("sign " + st[k + 1] + " between U = " + m[1].str() + " and 1");
        const bool not_ok = mark.find("nicht ok") != std::string::npos, by_tolerance = mark.find("Toleranz") != std::string::npos;
        if (U > 1.0 && !not_ok && !by_tolerance) why->push_back("U = " + m[1].str() + " ok");
        if (U <= 1.0 && not_ok) why->push_back("U = " + m[1].str() + " nicht ok");
    }
    return any;
}

// "c/t = a, ... max c/t = ... = b:  U_c/t = ... = u": u the figure of a/b, the c/t of the line, or
// of the line above where the line prints the limit alone ("U_c/t = (c/t) / (max c/t) = 0.303,  max
// c/t = 14.00*ε = 11.39" under "... für c/t = 3.45 (...)"). last_ct keeps the last c/t printed.
inline bool Check_CT(const std::string& text, std::string* last_ct, std::vector<std::string>* why)
{
    static const std::regex ct(R"((^ *|[^x] )c/t = (\d+(?:\.\d+)?))"), limit(R"(max c/t = (?:[^:,]* = )?(\d+(?:\.\d+)?)(?=$|[:,]))"),
        U(R"(U_c/t = (?:\(c/t\) / \(max c/t\) = )?(\d+\.\d{3}))");
    std::smatch m;
    if (std::regex_search(text, m, ct)) *last_ct = m[2];
    std::smatch l, u;
    if (last_ct->empty() || !std::regex_search(text, l, limit) || !std::regex_search(text, u, U)) return false;
    const double a = std::stod(*last_ct), b = std::stod(l[1]);
    if (b <= 0.0) return false;
    if (!Gives_U(a / b, Figure{std::stod(u[1]), 3}))
        why->push_back(*last_ct + "/" + l[1].str() + " (c/t / max c/t) does not give U = " + u[1].str());
    return true;
}

// Every "symbol = ... = figure" of the statements into printed (the last figure of a chain).
inline void Take_Definitions(const std::vector<std::string>& st, std::map<std::string, std::string>* printed)
{
    static const std::regex number(R"(^ *(-?\d+(?:\.\d+)?)(?: \S+)?$)");
    for (const std::string& s : st) {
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

// Every line of a list (its bytes) that fails its own figures.
inline Figure_Sweep Sweep_Printed_Figures(const std::string& list)
{
    Figure_Sweep sweep;
    std::map<std::string, std::string> printed;
    std::string last_ct;
    int number = 0;
    for (size_t start = 0; start < list.size(); ++number) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string text = Figure_Text(list.substr(start, end - start));
        start = end + 1;
        const std::vector<std::string> st = Statements(text);
        std::vector<std::string> why;
        sweep.formula_lines += detail::Check_Formulas(st, &why);
        const bool relation = detail::Check_Relation(text, &why);
        sweep.relation_lines += relation;
        // The line's own symbols before its ratio: "σ_1,w,Ed = ... = 360.1 N/mm²:  U = σ_1,w,Ed/f_1w,d".
        std::map<std::string, std::string> on_line;
        detail::Take_Definitions(st, &on_line);
        if (!relation) sweep.ratio_lines += detail::Check_Ratio(text, on_line, printed, &why);
        if (!relation) sweep.verdict_lines += detail::Check_Verdicts(st, &why);
        sweep.ratio_lines += detail::Check_CT(text, &last_ct, &why);
        for (const auto& d : on_line) printed[d.first] = d.second;
        for (const std::string& w : why) sweep.failing.push_back({number + 1, text, w});
    }
    return sweep;
}

}  // namespace printed_figures
