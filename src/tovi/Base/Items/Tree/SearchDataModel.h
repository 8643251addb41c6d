#pragma once

#include <tovi/Export.h>

#include <list>
#include <string>

namespace tovi {

/// What a search box asks when a search runs. A tree board answers it by filtering its rows.
class TOVI_EXPORT SearchDataModel {
public:
    SearchDataModel() = default;
    SearchDataModel(const SearchDataModel&) = default;
    SearchDataModel& operator=(const SearchDataModel&) = default;
    virtual ~SearchDataModel() = default;

    /// The results for `text`; none by default.
    virtual std::list<std::wstring> search(const std::wstring& text);
};

}  // namespace tovi
