<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Drafter</name>
    <message>
        <source>家具</source>
        <translation>Furniture</translation>
    </message>
    <message>
        <source>椅子</source>
        <translation>Chair</translation>
    </message>
    <message>
        <source>柜子</source>
        <translation>Cabinet</translation>
    </message>
    <message>
        <source>搜索类型</source>
        <translation>Find a type</translation>
    </message>
    <message>
        <source>本示例不能新建类型：%1</source>
        <translation>This sample cannot add types: %1</translation>
    </message>
    <message>
        <source>本示例不能编辑类型：%1</source>
        <translation>This sample cannot edit types: %1</translation>
    </message>
    <message>
        <source>最近的使用记录：%1</source>
        <translation>Last usage event: %1</translation>
    </message>
    <message>
        <source>墙上没有地方再开一扇门了</source>
        <translation>No wall has room for another door</translation>
    </message>
    <message>
        <source>平面图上没有地方再画一面墙了</source>
        <translation>The plan has no room for another wall</translation>
    </message>
    <message>
        <source>平面图上没有地方再放一张桌子了</source>
        <translation>The plan has no room for another table</translation>
    </message>
    <message>
        <source>关于 Drafter</source>
        <translation>About Drafter</translation>
    </message>
    <message>
        <source>本示例没有云构件库</source>
        <translation>This sample has no cloud library to search</translation>
    </message>
    <message>
        <source>搜索了云构件库</source>
        <translation>searched the cloud library</translation>
    </message>
    <message>
        <source>搜索了家具“%1”</source>
        <translation>searched the furniture for “%1”</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>other</translation>
    </message>
    <message>
        <source>本示例没有云构件库，未能搜索“%1”</source>
        <translation>This sample has no cloud library to search for “%1”</translation>
    </message>
    <message>
        <source>新建视图</source>
        <translation>Add view</translation>
    </message>
    <message>
        <source>为当前平面图再开一个视图；把它的标签拖出标签栏，它就有了自己的窗口</source>
        <translation>Open another view of this plan; drag its tab off the tab bar to give it a window of its own</translation>
    </message>
    <message>
        <source>视图 %1</source>
        <translation>View %1</translation>
    </message>
    <message>
        <source>首层</source>
        <translation>Ground floor</translation>
    </message>
    <message>
        <source>平面图 %1</source>
        <translation>Plan %1</translation>
    </message>
    <message>
        <source>欢迎使用 Drafter</source>
        <translation>Welcome to Drafter</translation>
    </message>
    <message>
        <source>画墙、开门、摆家具：一个小小的平面图编辑器。</source>
        <translation>Draw walls, hang doors, place furniture: a small floor-plan editor.</translation>
    </message>
    <message>
        <source>提示：输入 N、P 再按空格，也能新建平面图。</source>
        <translation>Tip: type N, P and Space to start a plan as well.</translation>
    </message>
    <message>
        <source>新建平面图</source>
        <translation>New plan</translation>
    </message>
    <message>
        <source>新建一个平面图</source>
        <translation>Start a new floor plan</translation>
    </message>
    <message>
        <source>欢迎页</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>回到欢迎页</source>
        <translation>Back to the welcome page</translation>
    </message>
    <message>
        <source>墙</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>添加一面墙</source>
        <translation>Add a wall</translation>
    </message>
    <message>
        <source>门</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>在墙上开一扇门</source>
        <translation>Put a door in a wall</translation>
    </message>
    <message>
        <source>桌子</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>放一张桌子</source>
        <translation>Place a table</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>明细</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>尺寸（厘米）</source>
        <translation>Size (cm)</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>深</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>隐藏网格</source>
        <translation>Hide the grid</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show the grid</translation>
    </message>
    <message>
        <source>打开的平面图不会保存，关闭后就没有了。</source>
        <translation>The open plans are not saved: once Drafter closes, they are gone.</translation>
    </message>
    <message>
        <source>关闭 Drafter</source>
        <translation>Close Drafter</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>清空平面图</source>
        <translation>Clear the floor plan</translation>
    </message>
    <message>
        <source>墙颜色</source>
        <translation>Wall colour</translation>
    </message>
    <message>
        <source>选择墙的颜色</source>
        <translation>Pick the colour of the walls</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>把平面图导出为图片</source>
        <translation>Save the floor plan as a picture</translation>
    </message>
    <message>
        <source>界面风格</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>选择浅色或深色界面</source>
        <translation>Choose the light or the dark look</translation>
    </message>
    <message>
        <source>平面图已清空</source>
        <translation>The floor plan is empty now</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>导出中</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>要删除“%1”上所有的墙、门和桌子吗？</source>
        <translation>Remove every wall, door and table from “%1”?</translation>
    </message>
    <message>
        <source>此操作不能撤销。</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>墙数</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>图元</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>墙厚</source>
        <translation>Wall width</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>绘图</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>平面图属性</source>
        <translation>Plan properties</translation>
    </message>
    <message>
        <source>概况</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>在平面图上输入字母，再按空格：&#x0a;WA  墙&#x0a;DR  门&#x0a;TB  桌子&#x0a;NP  新建平面图&#x0a;NV  新建视图&#x0a;&#x0a;拖动标题可让本面板浮动或停靠到别处，双击标题送回原处。</source>
        <translation>Type the letters over the plan, then Space:&#x0a;WA  wall&#x0a;DR  door&#x0a;TB  table&#x0a;NP  new plan&#x0a;NV  new view&#x0a;&#x0a;Drag the header to float this panel or dock it elsewhere; double-click the header to send it home.</translation>
    </message>
    <message>
        <source>没有打开的平面图。</source>
        <translation>No plan is open.</translation>
    </message>
    <message>
        <source>墙：%1&#x0a;门：%2&#x0a;家具：%3</source>
        <translation>Walls: %1&#x0a;Doors: %2&#x0a;Furniture: %3</translation>
    </message>
    <message>
        <source>更多工具</source>
        <translation>More tools</translation>
    </message>
    <message>
        <source>显示或收起更多工具</source>
        <translation>Show or hide more tools</translation>
    </message>
    <message>
        <source>没有能开门的墙：先画一面墙</source>
        <translation>No wall can take a door: draw a wall first</translation>
    </message>
    <message>
        <source>Drafter 帮助</source>
        <translation>Drafter help</translation>
    </message>
    <message>
        <source>Drafter 是一个小小的平面图编辑器，也是本界面库的示例。&#x0a;&#x0a;“新建平面图”打开一张有几个房间的平面图；“墙”“门”“桌子”往当前平面图上添加，“清空”先问再删。从“家具”面板把一个类型拖到平面图上，就在那里放下一件。&#x0a;&#x0a;在平面图上输入字母再按空格也能执行命令：WA 墙，DR 门，TB 桌子，NP 新建平面图，NV 新建视图。&#x0a;&#x0a;拖动“概况”面板的标签行可让它浮动或停靠到别处，双击标签行送回原处；“通用工具”“绘图”“平面图属性”面板固定在原处。把视图的标签拖出标签栏，它就有了自己的窗口。</source>
        <translation>Drafter is a small floor-plan editor and a sample of this interface library.&#x0a;&#x0a;&quot;New plan&quot; opens a plan with a few rooms; &quot;Wall&quot;, &quot;Door&quot; and &quot;Table&quot; add to the current plan, and &quot;Clear&quot; asks before it empties it. Drag a type from the &quot;Furniture&quot; pallet onto a plan to put a piece there.&#x0a;&#x0a;Typed letters and Space run commands on a plan as well: WA wall, DR door, TB table, NP new plan, NV new view.&#x0a;&#x0a;Drag the &quot;Summary&quot; pallet by its row of tabs to float it or dock it elsewhere, and double-click that row to send it home; the &quot;Tools&quot;, &quot;Drawing&quot; and &quot;Plan properties&quot; pallets stay where they are. Drag a view&apos;s tab out of the tab bar to give the view a window of its own.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Drafter 怎么用</source>
        <translation>How to use Drafter</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>墙、门和家具都已隐藏：在“图元”中勾选要显示的内容。</source>
        <translation>Walls, doors and furniture are all hidden: tick what to show under Elements.</translation>
    </message>
    <message>
        <source>已添加一面墙，但墙已隐藏：在“图元”中勾选“墙”即可看到。</source>
        <translation>A wall was added, but walls are hidden: tick Wall under Elements to see it.</translation>
    </message>
    <message>
        <source>已添加一扇门，但门已隐藏：在“图元”中勾选“门”即可看到。</source>
        <translation>A door was added, but doors are hidden: tick Door under Elements to see it.</translation>
    </message>
    <message>
        <source>已放一张桌子，但家具已隐藏：在“图元”中勾选“家具”即可看到。</source>
        <translation>A table was placed, but furniture is hidden: tick Furniture under Elements to see it.</translation>
    </message>
    <message>
        <source>那里放不下：家具不能压在墙、门的开启范围或别的家具上。</source>
        <translation>No room there: furniture cannot stand on a wall, in a door's swing or on another piece.</translation>
    </message>
</context>
</TS>
