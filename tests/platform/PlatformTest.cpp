/*
 * Exercises the plix primitives one by one: ownership, weak references, type-erased values,
 * interned strings, translation and warnings. Ownership is observed through a counter that a
 * destructor raises. The string, translator and diagnostics tests go through process-wide state,
 * while the others use only local objects.
 */
#include "support/Diagnostics.h"

#include <plix/Any.h>
#include <plix/Diagnostics.h>
#include <plix/OwnerPtr.h>
#include <plix/Translator.h>
#include <plix/UniqueString.h>
#include <plix/WeakPtr.h>

#include <gtest/gtest.h>

namespace {

// A base without virtual destructor: the owner must still delete the derived object.
struct PlainBase {
    int value = 0;
};
struct Counted : PlainBase {
    explicit Counted(int& deaths) : deaths(deaths) { }
    ~Counted() { ++deaths; }
    // Held by reference so the count can be read after the object is gone; the counter must
    // outlive every Counted made with it.
    int& deaths;
};

TEST(OwnerPtr, DeletesThroughTheTypeItWasMadeWith)
{
    int deaths = 0;
    {
        // The static type narrows to PlainBase here, yet ~Counted must still run at the closing
        // brace, taking deaths from 0 to 1.
        plix::OwnerPtr<PlainBase> base(plix::OwnerPtr<Counted>(new Counted(deaths)));
        EXPECT_TRUE(base);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, MovesAndReleases)
{
    int deaths = 0;
    plix::OwnerPtr<Counted> first(new Counted(deaths));
    plix::OwnerPtr<Counted> second = std::move(first);
    EXPECT_FALSE(first);
    Counted* raw = second.release();
    EXPECT_FALSE(second);
    // Neither the move nor the release deletes, so the raw pointer now has to be deleted by hand.
    EXPECT_EQ(deaths, 0);
    delete raw;
    EXPECT_EQ(deaths, 1);
    second.reset(new Counted(deaths));
    second.reset();
    EXPECT_EQ(deaths, 2);
}

struct Watched : plix::WeakReferenceable { };

TEST(WeakPtr, TurnsNullWhenTheObjectDiesAndCopiesAreNewIdentities)
{
    auto* object = new Watched;
    plix::WeakPtr<Watched> weak(object);
    plix::WeakPtr<Watched> copy = weak;
    // Copying the object must not carry its weak references over: ofDuplicate stays valid after
    // the original is deleted.
    Watched duplicate(*object);
    plix::WeakPtr<Watched> ofDuplicate(&duplicate);
    EXPECT_EQ(weak.get(), object);
    delete object;
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(ofDuplicate.get(), &duplicate);
}

TEST(Any, TestsTypesWithoutThrowingAndThrowsOnAWrongRead)
{
    plix::Any value = 42;
    EXPECT_TRUE(value.is<int>());
    EXPECT_FALSE(value.is<double>());
    EXPECT_EQ(value.cast<int>(), 42);
    EXPECT_THROW(value.cast<double>(), plix::anyimpl::bad_any_cast);
    EXPECT_TRUE(plix::Any().empty());
}

TEST(UniqueString, InternsEqualTexts)
{
    // The second text is joined at run time, so equal results cannot come from the compiler
    // sharing one literal.
    EXPECT_EQ(plix::UniqueString::Find("Toolbar"), plix::UniqueString::Find(std::string("Tool") + "bar"));
    EXPECT_NE(plix::UniqueString::Find("Toolbar"), plix::UniqueString::Find("Block"));
    // With false, looking up an unknown text gives null; this holds only while nothing else in the
    // process interns that text.
    EXPECT_EQ(plix::UniqueString::Find("never made before", false), nullptr);
}

TEST(Translator, GivesUnknownTextBackUnchanged)
{
    EXPECT_EQ(
        plix::TranslatorManager::Get()->Translate("ZantheraFramework", QStringLiteral("确定")), QStringLiteral("确定"));
}

TEST(Diagnostics, WarningsReachTheSinkAndNeverAbort)
{
    TOVI_EXPECT_WARNING("nothing to see");
    plix::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, __func__, "nothing to see");
    TOVI_EXPECT_WARNING("1 == 2");
    plix::AssertHelper::GetInstance()->Assert("1 == 2", __FILE__, __LINE__);
}

}  // namespace
