<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZantheraFramework</name>
    <message>
        <source>搜索族...</source>
        <translation>Search families...</translation>
    </message>
    <message>
        <source>云构件库...</source>
        <translation>Cloud library...</translation>
    </message>
    <message>
        <source>搜索云构件...</source>
        <translation>Search the cloud...</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:#C7C7C7;&apos;&gt;无结果&lt;/font&gt;&lt;br/&gt;&lt;font style=&apos;color:#C7C7C7;&apos;&gt;请尝试搜索云构件库&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:#C7C7C7;&apos;&gt;No results&lt;/font&gt;&lt;br/&gt;&lt;font style=&apos;color:#C7C7C7;&apos;&gt;Try the cloud library&lt;/font&gt;</translation>
    </message>
    <message>
        <source>通用工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>User</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>命令1</source>
        <translation>Command 1</translation>
    </message>
    <message>
        <source>命令2</source>
        <translation>Command 2</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>Close document</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>常用</source>
        <translation>Frequent</translation>
    </message>
    <message>
        <source>常用命令</source>
        <translation>Frequent commands</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>新的主题立即生效。</source>
        <translation>The new theme takes effect at once.</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Pick a colour</translation>
    </message>
    <message>
        <source>使用系统预设颜色</source>
        <translation>Use a preset colour</translation>
    </message>
    <message>
        <source>显示所有文件</source>
        <translation>Show all files</translation>
    </message>
    <message>
        <source>输入有误，请重新输入</source>
        <translation>Unknown command, please type again</translation>
    </message>
    <message>
        <source>当前状态不支持此命令，请重新输入</source>
        <translation>This command is not available now, please type again</translation>
    </message>
    <message>
        <source>正在输入快捷键，请使用空格键或Enter键启动此命令:</source>
        <translation>Typing a shortcut; press Space or Enter to run: </translation>
    </message>
    <message>
        <source>启动新UI框架</source>
        <translation>Start the new interface</translation>
    </message>
    <message>
        <source>常用颜色</source>
        <translation>Frequent colours</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>返回选项卡视图</source>
        <translation>Bring the views back into tabs</translation>
    </message>
    <message>
        <source>平铺视图</source>
        <translation>Tile the views in windows</translation>
    </message>
    <message>
        <source>返回至主窗口</source>
        <translation>Back to the main window</translation>
    </message>
    <message>
        <source>隐藏开发栏</source>
        <translation>Hide the developer toolbar</translation>
    </message>
    <message>
        <source>显示开发栏</source>
        <translation>Show the developer toolbar</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Big icons</translation>
    </message>
    <message>
        <source>小图标</source>
        <translation>Small icons</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Show captions</translation>
    </message>
    <message>
        <source>隐藏文字</source>
        <translation>Hide captions</translation>
    </message>
    <message>
        <source>按照范围选取</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>正在加载配置信息，请稍后...</source>
        <translation>Loading the configuration, please wait...</translation>
    </message>
    <message>
        <source>正在更新组件信息，请稍后...</source>
        <translation>Updating the components, please wait...</translation>
    </message>
    <message>
        <source>正在更新控件状态，请稍后...</source>
        <translation>Updating the controls, please wait...</translation>
    </message>
    <message>
        <source>点击"+"添加常用颜色</source>
        <translation>Click "+" to add the picked colour</translation>
    </message>
    <message>
        <source>把选中的颜色加入常用颜色</source>
        <translation>Add the picked colour to the frequent colours</translation>
    </message>
    <message>
        <source>删除当前的常用颜色</source>
        <translation>Remove the current frequent colour</translation>
    </message>
    <message>
        <source>界面风格设置</source>
        <translation>Appearance</translation>
    </message>
</context>
</TS>
