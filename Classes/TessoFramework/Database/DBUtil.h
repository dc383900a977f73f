// The framework's thin wrapper over one SQLite database file in the writable
// folder: open, create tables, insert, query into DBTable (see SQLResult.h),
// update, delete, close. Nothing in the game uses it yet; it is offered to
// features that want a local table.
//
// Every value travels as a bound parameter (DBValue) of a prepared statement.
// Table and column names must be plain identifiers (a letter or '_', then
// letters, digits or '_'). Conditions and trailing clauses are SQL text with
// '?' for each value: they may hold no quotes, brackets, ';' or comments, and
// their placeholders must match the values given. Anything else is refused
// with a log line and nothing runs. Statements have no length limit.
//
// With no database open an operation logs and fails; opening while one is
// open closes it first. Engine thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TessoFramework/Database/DBValue.h"
#include "TessoFramework/Database/SQLResult.h"
#include "TessoFramework/SingleTon.h"

struct sqlite3;
struct sqlite3_stmt;

// The default database file in the writable folder.
extern const char* const DEFAULT_DB_NAME;

// Column name and the value it is set to, for updateData.
using DBAssignments = std::vector<std::pair<std::string, DBValue>>;

class DBUtil : public SingleTon<DBUtil> {
public:
    // The destructor leaves an open connection to the process's end, as the
    // instance lives that long anyway.
    ~DBUtil() override = default;

    // DEFAULT_DB_NAME in the writable folder, created when missing.
    bool openDefaultDatabase();
    // A file directly in the writable folder; a name with '/' is refused.
    bool openDatabase(const std::string& name);
    // True when no connection remains open (also when none was).
    bool closeDatabase();

    // Runs one complete statement of the caller's own code, such as
    // "CREATE TABLE props (id INTEGER PRIMARY KEY, name TEXT)". A second
    // statement after the first is refused. Never build it from data.
    bool createTable(const std::string& sql);
    // Inserts one row whose columns take `values` in order; at least one.
    bool insertData(const std::string& table, const std::vector<DBValue>& values);
    // All columns of every row, narrowed by an optional trailing clause with
    // its own keywords ("WHERE kind = ? ORDER BY id").
    DBTable findAllData(const std::string& table, const std::string& clause = std::string(),
                        const std::vector<DBValue>& values = {});
    // All columns of the rows where `condition` ("id = ?") holds.
    DBTable findData(const std::string& table, const std::string& condition,
                     const std::vector<DBValue>& values = {});
    // Sets the columns of the rows where `condition` holds; `values` fill the
    // condition's placeholders.
    bool updateData(const std::string& table, const DBAssignments& assignments, const std::string& condition,
                    const std::vector<DBValue>& values = {});
    bool deleteData(const std::string& table, const std::string& condition,
                    const std::vector<DBValue>& values = {});

private:
    friend class SingleTon<DBUtil>;
    DBUtil() = default;

    bool open(const std::string& name, const char* operation);
    // Prepared and bound statement, or null after one log line: `failure`
    // with SQLite's reason, or a refusal naming `operation`. The caller
    // finalises the statement.
    sqlite3_stmt* prepare(const char* operation, const char* failure, const std::string& sql,
                          const std::vector<DBValue>& values);
    // Runs a statement that returns no rows; false after `failure` is logged.
    bool run(const char* operation, const std::string& sql, const std::vector<DBValue>& values,
             const char* failure);
    DBTable query(const char* operation, const std::string& sql, const std::vector<DBValue>& values);

    sqlite3* _db = nullptr;
};
