/*
 * Evaluates expressions given as text. Parser builds a tree of Nodes from the whole text, then
 * evaluateNode walks it and looks up functions and variables in one State that all functions here
 * share without a lock. Names are stored and sought in upper case, and a binding hides a global of
 * the same name for as long as its Binding object lives. Faults travel as RuntimeError:
 * evaluateOrThrow puts the text in front of the message, and evaluate hands it to reportError and
 * returns NIL.
 */
#include <iostream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

// Pointers into bindings go stale when that vector grows or shrinks, while a pointer into globals
// holds until its entry is erased. Keep neither across a call of a registered function.
struct State {
    std::unordered_map<std::string, RtFunction> functions;  // by upper-case name
    std::unordered_map<std::string, Value> globals;         // by upper-case name
    std::vector<std::pair<std::string, Value>> bindings;    // innermost last
    ErrorHandler errorHandler;
};

State& state() {
    // Built on first use, so functions can be registered even while the statics of other sources
    // are being initialised.
    static State s;
    return s;
}

// Searches from the back, so the newest binding of a name wins. The key must already be in upper
// case.
Value* boundValue(const std::string& key) {
    auto& bindings = state().bindings;
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

Value* globalValue(const std::string& key) {
    auto& globals = state().globals;
    // find, unlike operator[], adds no entry for an unknown name, which hasVariable would then
    // report as present.
    const auto it = globals.find(key);
    return it == globals.end() ? nullptr : &it->second;
}

Value* findVariable(std::string_view name) {
    const std::string key = detail::upperAscii(name);
    if (Value* v = boundValue(key)) return v;
    return globalValue(key);
}

// ---- Parsing ------------------------------------------------------------------------------

// A parsed expression; it is evaluated only when the whole text has parsed, so that a text
// with a fault calls no function at all.
struct Node {
    // The kind decides which other fields count: a literal uses value, a variable name, a call
    // name and operands. Negation has one operand; addition and subtraction have two, left before
    // right.
    enum Kind { kLiteral, kVariable, kCall, kNegate, kAdd, kSubtract } kind;
    Value value;
    std::string name;
    std::vector<Node> operands;
};

// A recursive descent parser for one text: expression calls unary, unary calls primary, and
// primary comes back to expression inside parentheses and calls. Signs therefore bind tighter than
// the operators between operands. The text is only viewed and must outlive the parser.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    Node parse() {
        Node root = expression();
        skipBlanks();
        // Whatever follows a complete expression is a fault: "1 2" fails at position 3.
        if (pos_ < text_.size()) fail("unexpected \"" + std::string(1, text_[pos_]) + "\"");
        return root;
    }

  private:
    // Nesting and operator chains are limited, so that no text can exhaust the stack while
    // it is parsed, evaluated or freed.
    static constexpr int kMaxDepth = 200;

    std::string_view text_;
    std::size_t pos_ = 0;
    // Levels now open, counted together for parentheses, signs, calls and chained operators. Each
    // successful path gives back what it took; after a throw the parser is not used again.
    int depth_ = 0;

    static bool isNameStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    }
    static bool isNameChar(char c) { return isNameStart(c) || detail::isDigit(c); }

    [[noreturn]] void fail(const std::string& problem) const {
        const std::string where =
            pos_ < text_.size() ? " at position " + std::to_string(pos_ + 1) : " at the end";
        throw RuntimeError(problem + where);
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    bool accept(char c) {
        // Blanks stay skipped even when the character does not match, so callers may then look at
        // pos_ directly.
        skipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void expect(char c) {
        if (!accept(c)) fail("\"" + std::string(1, c) + "\" expected");
    }

    void enter() {
        if (++depth_ > kMaxDepth) fail("nested too deeply");
    }

    // A chain of + and - builds a tree one level deeper per operator.
    Node expression() {
        Node left = unary();
        int operators = 0;
        for (;;) {
            Node::Kind kind;
            if (accept('+')) {
                kind = Node::kAdd;
            } else if (accept('-')) {
                kind = Node::kSubtract;
            } else {
                // The chain's levels are given back together at its end, so that the next argument
                // of a call starts from the same depth as this one.
                depth_ -= operators;
                return left;
            }
            enter();
            ++operators;
            Node right = unary();
            // The tree so far becomes the left operand, which makes the operators group from the
            // left: "10-3-2" is (10-3)-2 = 5.
            left = Node{kind, {}, {}, {std::move(left), std::move(right)}};
        }
    }

    Node unary() {
        const bool minus = accept('-');
        if (!minus && !accept('+')) return primary();
        enter();
        Node operand = unary();
        --depth_;
        // A plus sign leaves no node, so it is accepted before a value of any type, while minus
        // demands a number on evaluation.
        if (!minus) return operand;
        return Node{Node::kNegate, {}, {}, {std::move(operand)}};
    }

    Node primary() {
        skipBlanks();
        if (pos_ >= text_.size()) fail("an operand expected");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            enter();
            Node inner = expression();
            expect(')');
            --depth_;
            return inner;
        }
        if (c == '"' || c == '\'') return textLiteral(c);
        // One character of look-ahead tells ".5", a number, from ".T.", a logical value.
        const bool digitFollows = pos_ + 1 < text_.size() && detail::isDigit(text_[pos_ + 1]);
        if (detail::isDigit(c) || (c == '.' && digitFollows)) return number();
        if (c == '.') return logical();
        if (isNameStart(c)) return nameOrCall();
        fail("unexpected \"" + std::string(1, c) + "\"");
    }

    Node textLiteral(char quote) {
        const std::size_t start = ++pos_;
        // There is no escape character: a text that holds one kind of quote must be enclosed in
        // the other.
        const std::size_t end = text_.find(quote, start);
        if (end == std::string_view::npos) {
            // Moved so that the message says "at the end" instead of pointing into the text.
            pos_ = text_.size();
            fail("closing " + std::string(1, quote) + " expected");
        }
        pos_ = end + 1;
        return Node{Node::kLiteral, Value(text_.substr(start, end - start)), {}, {}};
    }

    Node number() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && detail::isDigit(text_[pos_]))
            ++pos_;
        // A point belongs to the number only when a digit follows. ".5" starts here with no digits
        // read; in "1." the point stays unread and is refused later.
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && detail::isDigit(text_[pos_ + 1])) {
            ++pos_;
            while (pos_ < text_.size() && detail::isDigit(text_[pos_]))
                ++pos_;
        }
        return Node{Node::kLiteral, Value(VAL(text_.substr(start, pos_ - start))), {}, {}};
    }

    Node logical() {
        // Near the end substr returns fewer than three characters, which match neither word. Case
        // does not matter.
        const std::string word = detail::upperAscii(text_.substr(pos_, 3));
        if (word != ".T." && word != ".F.") fail("unexpected \".\"");
        pos_ += 3;
        return Node{Node::kLiteral, Value(word == ".T."), {}, {}};
    }

    Node nameOrCall() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_]))
            ++pos_;
        std::string name(text_.substr(start, pos_ - start));
        // accept skips blanks, so a name may stand apart from its parenthesis.
        if (accept('(')) {
            enter();
            Node call{Node::kCall, {}, std::move(name), arguments()};
            --depth_;
            return call;
        }
        // Tested after the parenthesis, so NIL followed by "(" is still a call. Otherwise the word
        // is the literal in any case of letters, and a variable of that name cannot be read.
        if (detail::upperAscii(name) == "NIL") return Node{Node::kLiteral, {}, {}, {}};
        return Node{Node::kVariable, {}, std::move(name), {}};
    }

    // After "(": arguments separated by commas up to ")"; one left out is NIL.
    std::vector<Node> arguments() {
        std::vector<Node> args;
        if (accept(')')) return args;
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size()) fail("\")\" expected");
            // "F(,2)" passes NIL and 2, and "F(1,)" passes 1 and NIL, whereas "F()" passes
            // nothing.
            const bool leftOut = text_[pos_] == ',' || text_[pos_] == ')';
            args.push_back(leftOut ? Node{Node::kLiteral, {}, {}, {}} : expression());
            if (accept(',')) continue;
            expect(')');
            return args;
        }
    }
};

// ---- Evaluation ---------------------------------------------------------------------------

[[noreturn]] void operandError(char op, const Value& a, const Value& b) {
    throw RuntimeError(std::string("\"") + op + "\" cannot combine a value of type " + VALTYPE(a) +
                       " with one of type " + VALTYPE(b));
}

// Text minus text: the left text's trailing blanks go to the end of the result.
std::string joinMovingBlanks(std::string_view left, std::string_view right) {
    const std::string_view kept = detail::withoutTrailingBlanks(left);
    std::string out(kept);
    out += right;
    // The result is as long as both texts together: "A  " minus "B" gives "AB  ".
    out.append(left.size() - kept.size(), ' ');
    return out;
}

// Operands are evaluated from left to right, and names are looked up only when their node is
// reached. When an unknown name throws, functions further left may already have run and had their
// effects.
Value evaluateNode(const Node& node) {
    switch (node.kind) {
        case Node::kLiteral:
            return node.value;
        case Node::kVariable: {
            const Value* v = findVariable(node.name);
            if (v == nullptr) throw RuntimeError("unknown variable " + node.name);
            return *v;
        }
        case Node::kCall: {
            const auto& functions = state().functions;
            const auto it = functions.find(detail::upperAscii(node.name));
            // Checked before the arguments, so none of them is evaluated for an unknown function.
            if (it == functions.end()) throw RuntimeError("unknown function " + node.name);
            const RtFunction fn = it->second;  // the call may register functions itself
            std::vector<Value> args;
            args.reserve(node.operands.size());
            for (const Node& operand : node.operands)
                args.push_back(evaluateNode(operand));
            return fn(args);
        }
        case Node::kNegate: {
            const Value v = evaluateNode(node.operands[0]);
            if (!v.isNumber()) {
                throw RuntimeError("unary \"-\" needs a number, not a value of type " + VALTYPE(v));
            }
            // Zero is handled apart, because negating it would give a negative zero.
            return v.num() == 0 ? 0.0 : -v.num();
        }
        case Node::kAdd:
        case Node::kSubtract: {
            const bool add = node.kind == Node::kAdd;
            const Value a = evaluateNode(node.operands[0]);
            const Value b = evaluateNode(node.operands[1]);
            if (a.isNumber() && b.isNumber()) return add ? a.num() + b.num() : a.num() - b.num();
            if (a.isText() && b.isText()) {
                if (add) return std::string(a.text()) + std::string(b.text());
                return joinMovingBlanks(a.text(), b.text());
            }
            operandError(add ? '+' : '-', a, b);
        }
    }
    return {};
}

// The start of an error message about `text`; a long text is shortened to fit a message box.
std::string naming(std::string_view text) {
    constexpr std::size_t kShown = 200;
    const std::string shown =
        text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
    return "Expression \"" + shown + "\": ";
}

}  // namespace

// Positions count from 1. One outside the span gives a shared NIL, so a function sees a missing
// argument just like one left out. Otherwise the reference points into args and lives no longer
// than they do.
const Value& argAt(std::span<const Value> args, std::size_t n) {
    static const Value nil;
    return n >= 1 && n <= args.size() ? args[n - 1] : nil;
}

void registerFunction(std::string_view name, RtFunction fn) {
    const std::string key = detail::upperAscii(name);
    // An empty function removes the name; another one replaces any earlier entry.
    if (fn) {
        state().functions[key] = std::move(fn);
    } else {
        state().functions.erase(key);
    }
}

bool isFunction(std::string_view name) {
    return state().functions.contains(detail::upperAscii(name));
}

bool hasVariable(std::string_view name) {
    return findVariable(name) != nullptr;
}

// An unknown name gives NIL, just like a variable that holds NIL; hasVariable tells them apart.
Value variable(std::string_view name) {
    const Value* v = findVariable(name);
    return v == nullptr ? Value() : *v;
}

void setVariable(std::string_view name, const Value& v) {
    const std::string key = detail::upperAscii(name);
    // The innermost binding takes the value and loses it when that binding ends. Only an unbound
    // name reaches the globals, where it is created if needed.
    if (Value* bound = boundValue(key)) {
        *bound = v;
        return;
    }
    state().globals[key] = v;
}

// Reaches the global even while a binding hides it; variable() goes on returning the bound value
// until then.
void setGlobal(std::string_view name, const Value& v) {
    state().globals[detail::upperAscii(name)] = v;
}

Value global(std::string_view name) {
    const Value* v = globalValue(detail::upperAscii(name));
    return v == nullptr ? Value() : *v;
}

// Bindings and registered functions stay.
void clearGlobals() {
    state().globals.clear();
}

// depth_ is taken before the entry is added, so it is both the number of older bindings and the
// index of this one.
Binding::Binding(std::string_view name, Value v) : depth_(state().bindings.size()) {
    state().bindings.emplace_back(detail::upperAscii(name), std::move(v));
}

Binding::~Binding() {
    auto& bindings = state().bindings;
    // Drops this entry and everything above it. The test covers a binding that an older one,
    // destroyed first, has already removed.
    if (bindings.size() > depth_) {
        bindings.erase(bindings.begin() + static_cast<std::ptrdiff_t>(depth_), bindings.end());
    }
}

Value evaluateOrThrow(std::string_view text) {
    try {
        // parse() returns before evaluateNode starts, so a fault in the syntax surfaces before any
        // function runs.
        return evaluateNode(Parser(text).parse());
    } catch (const ProgramEnd&) {
        // Caught first and passed on unchanged, or the handlers below would turn it into a
        // RuntimeError.
        throw;
    } catch (const std::exception& e) {
        // When a function evaluates another text through here, each level puts its own text in
        // front, outermost first.
        throw RuntimeError(naming(text) + e.what());
    } catch (...) {
        throw RuntimeError(naming(text) + "an unknown error");
    }
}

// NIL may be a proper result or the sign of a reported fault; a caller that must know which needs
// evaluateOrThrow.
Value evaluate(std::string_view text) {
    try {
        return evaluateOrThrow(text);
    } catch (const RuntimeError& e) {
        reportError(e.what());
        return {};
    }
}

// Returns the previous handler, so that a caller can put it back later. An empty handler sends
// messages to standard error.
ErrorHandler setErrorHandler(ErrorHandler handler) {
    return std::exchange(state().errorHandler, std::move(handler));
}

void reportError(const std::string& message) {
    // Copied, so that a handler may replace itself while it runs.
    const ErrorHandler handler = state().errorHandler;
    if (handler) {
        handler(message);
    } else {
        std::cerr << message << '\n';
    }
}
