/*
 * The object holds one count on its proxy and each `WeakPtr` another, so whoever lets go last
 * deletes it.
 */
#include <plix/WeakPtr.h>

namespace plix {

void WeakReferenceProxy::UnRef()
{
    if (--m_count == 0)
        delete this;
}

WeakReferenceable::~WeakReferenceable()
{
    if (m_proxy) {
        // Cleared first, because `UnRef` may delete the proxy.
        m_proxy->m_object = nullptr;
        m_proxy->UnRef();
    }
}

WeakReferenceProxy* WeakReferenceable::GetOrCreateProxy() const
{
    if (!m_proxy)
        m_proxy = new WeakReferenceProxy(const_cast<WeakReferenceable*>(this));
    return m_proxy;
}

}  // namespace plix
