/*
 * Runs SQLite statements on one open database in the writable folder. Names and clauses are
 * checked before they are joined into SQL, while values travel separately as '?' parameters. Every
 * statement passes through prepare(), which compiles and binds it; run() then steps it for success
 * or failure and query() collects its rows as text. A database has to be opened first, and
 * failures are logged and reported by the return value, not thrown.
 */
#include "TessoFramework/Database/DBUtil.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

// A bare file name, since open() adds the writable folder and refuses anything with a slash.
const char* const DEFAULT_DB_NAME = "ZebrakDB.db";

namespace {

// Accepts ASCII letters, digits and underscores with no leading digit: "level_2" passes, "2nd" and
// an empty name do not. Names cannot be bound as parameters, and quoted() escapes nothing, so this
// check is what keeps a quote out of them.
bool isPlainIdentifier(const std::string& name) {
    if (name.empty()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Why a condition or trailing clause is refused, or null when it may run.
// Without quotes a clause cannot carry a literal text, so every value has to
// come through a placeholder; without ';' and comments it cannot smuggle in
// a second statement or cut off the end of ours.
const char* clauseProblem(const std::string& clause) {
    // Square brackets and backticks count because SQLite accepts them as quotes around names.
    // "score > ?" passes, "name = 'x'" is refused.
    if (clause.find_first_of(std::string("'\"`[]", 5)) != std::string::npos) return "a quote or bracket";
    if (clause.find(';') != std::string::npos) return "a ';'";
    // A single minus is fine, so "a - 1" passes, but "a--1" is refused because SQLite would read
    // the rest as a comment.
    if (clause.find("--") != std::string::npos || clause.find("/*") != std::string::npos) return "a comment";
    if (clause.find('\0') != std::string::npos) return "a zero byte";
    return nullptr;
}

// Identifiers are quoted so that a plain name which happens to be a keyword
// ("order", "group") still names a table or column.
std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

bool checkTable(const char* operation, const std::string& table) {
    if (isPlainIdentifier(table)) return true;
    engine::log("DBUtil %s: table name '%s' is not a plain identifier, refused", operation, table.c_str());
    return false;
}

// An empty clause passes. findAllData() relies on this, and the methods that put WHERE in front
// leave it to SQLite to reject the unfinished statement.
bool checkClause(const char* operation, const std::string& clause) {
    const char* problem = clauseProblem(clause);
    if (!problem) return true;
    engine::log("DBUtil %s: the clause holds %s (values go in as '?' parameters), refused: %s", operation,
                problem, clause.c_str());
    return false;
}

// Tells whether the text after the first statement is only white space. A line break after the
// closing ';' is accepted; a second ';' or a trailing comment is not.
bool isBlank(const char* begin, const char* end) {
    for (const char* p = begin; p < end; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
    }
    return true;
}

// Index counts from 1, as SQLite does. SQLITE_TRANSIENT makes SQLite copy the text, so the value
// need not live until the statement is stepped.
int bind(sqlite3_stmt* statement, int index, const DBValue& value) {
    switch (value.type()) {
        case DBValue::Type::Null: return sqlite3_bind_null(statement, index);
        case DBValue::Type::Integer: return sqlite3_bind_int64(statement, index, value.integer());
        case DBValue::Type::Real: return sqlite3_bind_double(statement, index, value.real());
        case DBValue::Type::Text:
            // The length is given, so a text may hold any byte, zero included.
            return sqlite3_bind_text64(statement, index, value.text().data(), value.text().size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // Reached only by a type outside the cases above; prepare() treats it like any other failed
    // bind.
    return SQLITE_MISUSE;
}

// Gives each cell as text, so the integer 42 becomes "42". SQL NULL and an empty text both come
// out as an empty string.
std::string cellText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return std::string();  // SQL NULL
    // The byte count is asked for after sqlite3_column_text(), so it measures the converted UTF-8
    // text. The copy is needed because SQLite's pointer dies at the next step.
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Finalises a statement on every way out of a function.
struct StatementGuard {
    // May be null: finalising null does nothing, and prepare() uses that to give up ownership.
    sqlite3_stmt* statement;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

}  // namespace

bool DBUtil::openDefaultDatabase() { return open(DEFAULT_DB_NAME, "openDefaultDatabase"); }

bool DBUtil::openDatabase(const std::string& name) { return open(name, "openDatabase"); }

// Takes a bare file name: "save.db" passes, "a/b.db" and ".." do not. A zero byte is refused
// because c_str() would cut the path short there.
bool DBUtil::open(const std::string& name, const char* operation) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        engine::log("DBUtil %s: '%s' is not a file name in the writable folder, refused", operation, name.c_str());
        return false;
    }
    // The old database is closed before the new one is tried. If it will not close it stays in
    // use; if it closes and the new one fails to open, none is open afterwards.
    if (_db && !closeDatabase()) return false;

    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    sqlite3* db = nullptr;
    // Creates the file if it does not exist, so a misspelt name opens an empty database and not an
    // error.
    const int rc = sqlite3_open(path.c_str(), &db);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even on failure, and it carries the message. It is
        // null when no memory was left for it, and then only the code can be explained.
        const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (std::strcmp(operation, "openDatabase") == 0)
            engine::log("DBUtil openDatabase by name : %s error, error msg :%s.", name.c_str(), message);
        else
            engine::log("DBUtil openDefaultDatabase error, error msg :%s.", message);
        // A handle from a failed open still has to be closed; closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    _db = db;
    return true;
}

// Closing with nothing open counts as success, so it can be called repeatedly.
bool DBUtil::closeDatabase() {
    if (!_db) return true;
    // SQLite refuses to close while a statement is unfinalised. _db is then kept, because the
    // handle is still valid and a later attempt can succeed.
    if (sqlite3_close(_db) != SQLITE_OK) {
        engine::log("DBUtil close database failed! (%s)", sqlite3_errmsg(_db));
        return false;
    }
    _db = nullptr;
    return true;
}

// Returns a statement with all values bound and not yet stepped, which the caller must finalise,
// or null after logging why. `failure` is the text for SQL that does not compile; `operation`
// labels the other refusals.
sqlite3_stmt* DBUtil::prepare(const char* operation, const char* failure, const std::string& sql,
                             const std::vector<DBValue>& values) {
    if (!_db) {
        engine::log("DBUtil %s: no database is open", operation);
        return nullptr;
    }
    // sqlite3_prepare_v2() takes the length as an int, so a longer text would overflow the cast
    // below.
    if (sql.size() > static_cast<size_t>(INT_MAX)) {
        engine::log("DBUtil %s: statement of %zu bytes is too long", operation, sql.size());
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
        engine::log("%s (%s)", failure, sqlite3_errmsg(_db));
        return nullptr;
    }
    // From here on every early return finalises the statement.
    StatementGuard guard{statement};
    // SQLite reports success with a null statement for a text that is empty or holds only a
    // comment.
    if (!statement) {
        engine::log("%s (no statement in the text)", failure);
        return nullptr;
    }
    if (!isBlank(tail, sql.data() + sql.size())) {
        engine::log("DBUtil %s: more than one statement, refused", operation);
        return nullptr;
    }
    // Placeholders without a value would silently count as NULL, so the numbers must agree. The
    // count is the highest parameter number: "?, ?" gives 2.
    const int placeholders = sqlite3_bind_parameter_count(statement);
    if (placeholders != static_cast<int>(values.size())) {
        engine::log("DBUtil %s: %d placeholders for %zu values, refused", operation, placeholders, values.size());
        return nullptr;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (bind(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) {
            engine::log("DBUtil %s: cannot bind value %zu (%s)", operation, i + 1, sqlite3_errmsg(_db));
            return nullptr;
        }
    }
    guard.statement = nullptr;  // handed to the caller
    return statement;
}

// Steps to the end and discards any rows. True means that the statement finished, not that it
// changed something: an update that matches no row also succeeds.
bool DBUtil::run(const char* operation, const std::string& sql, const std::vector<DBValue>& values,
                 const char* failure) {
    sqlite3_stmt* statement = prepare(operation, failure, sql, values);
    if (!statement) return false;
    StatementGuard guard{statement};
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        engine::log("%s (%s)", failure, sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// Answers a header row of column names followed by the data, all as text. One row (7, NULL) from
// columns id and name gives {"id","name"}, {"7",""}, so n rows make a table of size n + 1. No rows
// and any failure both give one empty row, size 1.
DBTable DBUtil::query(const char* operation, const std::string& sql, const std::vector<DBValue>& values) {
    const DBTable nothing(1);
    const std::string failure = std::string("DBUtil ") + operation + " failed!";
    sqlite3_stmt* statement = prepare(operation, failure.c_str(), sql, values);
    if (!statement) return nothing;
    StatementGuard guard{statement};

    DBTable table;
    const int columns = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // The header is added with the first data row, so an empty result does not bring back
        // column names.
        if (table.empty()) {
            std::vector<std::string>& header = table.emplace_back();
            for (int c = 0; c < columns; ++c) {
                const char* name = sqlite3_column_name(statement, c);
                header.emplace_back(name ? name : "");
            }
        }
        std::vector<std::string>& row = table.emplace_back();
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(cellText(statement, c));
    }
    // An error partway drops the rows already read; callers never get a partial result.
    if (rc != SQLITE_DONE) {
        engine::log("%s (%s)", failure.c_str(), sqlite3_errmsg(_db));
        return nothing;
    }
    // Callers read "no rows" as the single empty row, header included.
    return table.empty() ? nothing : table;
}

// The text is run as given and without values, so one containing a '?' placeholder is refused.
bool DBUtil::createTable(const std::string& sql) {
    return run("createTable", sql, {}, "DBUtil create table failed!");
}

// No column list is written, so the values must follow the table's column order and cover every
// column. Three values give VALUES (?, ?, ?).
bool DBUtil::insertData(const std::string& table, const std::vector<DBValue>& values) {
    if (!checkTable("insertData", table)) return false;
    if (values.empty()) {
        engine::log("DBUtil insertData: no values to insert into '%s'", table.c_str());
        return false;
    }
    std::string sql = "INSERT INTO " + quoted(table) + " VALUES (?";
    for (size_t i = 1; i < values.size(); ++i) sql += ", ?";
    sql += ")";
    // Shows placeholders only; the values themselves do not reach this log line.
    engine::log("insertData sql = %s", sql.c_str());
    return run("insertData", sql, values, "DBUtil insert data failed!");
}

// The clause follows the table name directly and brings its own keyword, such as "ORDER BY score
// DESC LIMIT ?" with one value. A refused name or clause looks to the caller like a result with no
// rows.
DBTable DBUtil::findAllData(const std::string& table, const std::string& clause, const std::vector<DBValue>& values) {
    if (!checkTable("findAllData", table) || !checkClause("findAllData", clause)) return DBTable(1);
    std::string sql = "SELECT * FROM " + quoted(table);
    if (!clause.empty()) sql += " " + clause;
    return query("findAllData", sql, values);
}

// WHERE is added here, so the condition must not repeat it. An empty condition fails to compile
// and does not select everything; use findAllData() for that.
DBTable DBUtil::findData(const std::string& table, const std::string& condition, const std::vector<DBValue>& values) {
    if (!checkTable("findData", table) || !checkClause("findData", condition)) return DBTable(1);
    const std::string sql = "SELECT * FROM " + quoted(table) + " WHERE " + condition;
    engine::log("----->sql %s", sql.c_str());
    return query("findData", sql, values);
}

// Setting coins to 50 and level to 3 with condition "id = ?" and value 7 gives SET "coins" = ?,
// "level" = ? WHERE id = ?, bound as 50, 3, 7. An empty condition fails to compile, so it cannot
// update the whole table by accident.
bool DBUtil::updateData(const std::string& table, const DBAssignments& assignments, const std::string& condition,
                        const std::vector<DBValue>& values) {
    if (!checkTable("updateData", table) || !checkClause("updateData", condition)) return false;
    if (assignments.empty()) {
        engine::log("DBUtil updateData: no columns to set in '%s'", table.c_str());
        return false;
    }
    std::string sql = "UPDATE " + quoted(table) + " SET ";
    std::vector<DBValue> bound;
    bound.reserve(assignments.size() + values.size());
    for (size_t i = 0; i < assignments.size(); ++i) {
        const std::string& column = assignments[i].first;
        if (!isPlainIdentifier(column)) {
            engine::log("DBUtil updateData: column name '%s' is not a plain identifier, refused", column.c_str());
            return false;
        }
        if (i > 0) sql += ", ";
        sql += quoted(column) + " = ?";
        bound.push_back(assignments[i].second);
    }
    sql += " WHERE " + condition;
    // Condition values go last because their placeholders stand after those of SET; any other
    // order would bind them to the wrong columns.
    bound.insert(bound.end(), values.begin(), values.end());
    return run("updateData", sql, bound, "DBUtil update data failed!");
}

// An empty condition leaves an unfinished WHERE that SQLite rejects, so it does not clear the
// table. Deleting nothing because no row matched still answers true.
bool DBUtil::deleteData(const std::string& table, const std::string& condition, const std::vector<DBValue>& values) {
    if (!checkTable("deleteData", table) || !checkClause("deleteData", condition)) return false;
    const std::string sql = "DELETE FROM " + quoted(table) + " WHERE " + condition;
    return run("deleteData", sql, values, "DBUtil deleteData data failed!");
}
