#include <plix/Application.h>

#include <utility>

namespace plix {

namespace {
IApplication* s_application = nullptr;
}

IApplication* IApplication::Get()
{
    return s_application;
}

IApplication* IApplication::Set(IApplication* application)
{
    return std::exchange(s_application, application);
}

}  // namespace plix
