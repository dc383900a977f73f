// The sign-in table by day: loaded on first use, one Daily per data row.
#pragma once

#include "TessoFramework/SingleTon.h"
#include "Welfare/Daily.h"
#include "platform/core/RefMap.h"

class DailyManager : public SingleTon<DailyManager> {
public:
    static constexpr const char* kTable = "config/daily_config.csv";

    // (Re)reads the table; a missing table leaves no rows (logged).
    void loadDaily();
    // The day's row; null (logged) when there is none.
    Daily* getDailyData(int id) const;

private:
    friend class SingleTon<DailyManager>;
    DailyManager() { loadDaily(); }

    engine::RefMap<int, Daily> _days;
};
