<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>Careware:</source>
        <translation>برمجية خيرية:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>الترخيص:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <comment>The About box&apos;s title: %1 is the program&apos;s name</comment>
        <translation>حول %1</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>%1 Version %2.%3.%4 (32bit)</source>
        <comment>%1 is the program&apos;s name, %2.%3.%4 its version</comment>
        <translation>%1، الإصدار %2.%3.%4 (32 بت)</translation>
    </message>
    <message>
        <source>I&apos;m sure you&apos;ve heard of the shareware concept, where the author of a program for his or her hard work requests that you send them a payment.  With this program I would like to introduce you to the concept of Careware.  If you plan to keep and/or use this program, Twinflip, then you are asked to donate $5 to someone much less fortunate than yourself.</source>
        <translation>لا بد أنك سمعت بفكرة البرمجيات التجريبية (shareware)، حيث يطلب مؤلف البرنامج أن ترسل إليه مبلغًا مقابل عمله الشاق. أودّ بهذا البرنامج أن أعرّفك بفكرة البرمجيات الخيرية (careware). إذا كنت تنوي الاحتفاظ بهذا البرنامج، Twinflip، أو استعماله، فالمطلوب منك أن تتبرع بخمسة دولارات لشخص أقل حظًا منك بكثير.</translation>
    </message>
    <message>
        <source>Permission is granted, free of charge, to any person who obtains a copy of Twinflip to use it, copy it and run it on any number of computers, for private or any other lawful purpose, subject to the conditions that follow.</source>
        <translation>يُمنح كل شخص يحصل على نسخة من Twinflip، مجانًا، الإذن باستعماله ونسخه وتشغيله على أي عدد من أجهزة الكمبيوتر، لأغراض شخصية أو لأي غرض مشروع آخر، وفق الشروط التالية.</translation>
    </message>
    <message>
        <source>Twinflip is to be used and passed on only as a whole and unchanged: its program, its help file and this notice belong together. Its name, its author&apos;s credit and this licence may not be removed or altered, and the program may not be sold or offered as a part of anything that is sold.</source>
        <translation>لا يجوز استعمال Twinflip ولا نقله إلى الآخرين إلا كاملًا ودون تغيير: البرنامج وملف مساعدته وهذا الإشعار كلٌّ لا يتجزأ. ولا يجوز حذف اسمه أو ذكر مؤلفه أو هذا الترخيص أو تعديلها، ولا يجوز بيع البرنامج أو عرضه جزءًا من أي شيء يُباع.</translation>
    </message>
    <message>
        <source>Twinflip is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. The whole risk as to its quality and performance lies with you.</source>
        <translation>يُقدَّم Twinflip «كما هو»، دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا، بما في ذلك على سبيل المثال لا الحصر ضمانات القابلية للتسويق والملاءمة لغرض معين وعدم التعدي على الحقوق. وتتحمل أنت كامل المخاطر المتعلقة بجودته وأدائه.</translation>
    </message>
    <message>
        <source>In no event shall the author or any other party who passes Twinflip on be liable for any claim, damages or other liability, whether direct, indirect, incidental or consequential, arising from the use of the program or from the inability to use it, even if advised of the possibility of such damages.</source>
        <translation>لا يتحمل المؤلف ولا أي طرف آخر ينقل Twinflip إلى غيره، بأي حال من الأحوال، المسؤولية عن أي مطالبة أو أضرار أو مسؤولية أخرى، مباشرة كانت أو غير مباشرة أو عرضية أو تبعية، تنشأ عن استعمال البرنامج أو عن تعذر استعماله، حتى لو أُبلغ باحتمال وقوع مثل هذه الأضرار.</translation>
    </message>
    <message>
        <source>You may give copies of Twinflip to others and make it available for download, on any medium, provided that no fee is charged beyond the cost of the medium itself and that every copy carries this licence in full.</source>
        <translation>يجوز لك أن تعطي نسخًا من Twinflip للآخرين وأن تتيحه للتنزيل، على أي وسيط، بشرط ألا تُفرض رسوم تتجاوز تكلفة الوسيط نفسه، وأن تحمل كل نسخة هذا الترخيص كاملًا.</translation>
    </message>
    <message>
        <source>Twinflip uses the Qt toolkit, Copyright (C) The Qt Company Ltd. and other contributors, which is used and redistributed under the terms of the GNU Lesser General Public License version 3 (LGPL v3); its source code is available from The Qt Company and from the distribution that supplies it. Qt and the Qt logo are trademarks of The Qt Company Ltd. and/or its subsidiaries.</source>
        <translation>يستعمل Twinflip مجموعة أدوات Qt، حقوق النشر (C) لشركة The Qt Company Ltd. ومساهمين آخرين، وهي مستعملة ومعاد توزيعها وفق شروط رخصة GNU Lesser General Public License الإصدار 3 (LGPL v3)؛ وشيفرتها المصدرية متاحة من The Qt Company ومن التوزيعة التي توفرها. Qt وشعار Qt علامتان تجاريتان لشركة The Qt Company Ltd. و/أو الشركات التابعة لها.</translation>
    </message>
    <message>
        <source>Twinflip is careware. If it has given you some pleasant hours, please think of someone who is having a hard time, and do something kind for them: a donation, an hour of your time, or a helping hand. That is all the payment this program asks for.</source>
        <translation>Twinflip برمجية خيرية. إن منحك بعض الساعات الممتعة، ففكّر من فضلك في شخص يمر بوقت عصيب، واصنع له معروفًا: تبرعًا، أو ساعة من وقتك، أو يد عون. هذا كل ما يطلبه هذا البرنامج من مقابل.</translation>
    </message>
</context>
<context>
    <name>BackDesigns</name>
    <message>
        <source>Cross Hatch</source>
        <translation>تظليل متقاطع</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>نسيج</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>تويد</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>روبوت</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردة</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>كرمة الليل</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>كرمة النهار</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>أربع سمكات</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>ثلاث سمكات</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>صدفة</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>قلعة</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>جزيرة</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>حفنة من الورق</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>حرف O</translation>
    </message>
</context>
<context>
    <name>BackGridKeys</name>
    <message>
        <source>Card back designs</source>
        <translation>نقوش ظهور الأوراق</translation>
    </message>
    <message>
        <source>Use the arrow keys to choose a design</source>
        <translation>استعمل مفاتيح الأسهم لاختيار نقش</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>آس</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>عشرة</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>ولد</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>بنت</translation>
    </message>
    <message>
        <source>King</source>
        <translation>شايب</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>ورقتي الآس</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>ورقتي الاثنين</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>ورقتي الثلاثة</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>ورقتي الأربعة</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>ورقتي الخمسة</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>ورقتي الستة</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>ورقتي السبعة</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>ورقتي الثمانية</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>ورقتي التسعة</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>ورقتي العشرة</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>ورقتي الولد</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>ورقتي البنت</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>ورقتي الشايب</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>سباتي</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ديناري</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>كبة</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>بستوني</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>What a card lying with its back up shows, said after its place</extracomment>
        <translation>مقلوبة</translation>
    </message>
    <message>
        <source>Row %1, card %2, %3</source>
        <extracomment>A card on the table as a screen reader says it: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</extracomment>
        <translation>الصف %1، الورقة %2، %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twinflip, a memory card game for two players, persons or the computer.
Started without arguments, it opens the game window.</source>
        <translation>Twinflip، لعبة ذاكرة بالورق للاعبَين، من البشر أو الكمبيوتر.
إذا شُغّلت دون وسائط فتحت نافذة اللعبة.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>عرض هذه المساعدة ثم الخروج.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>عرض الإصدار ثم الخروج.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع: &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>GameAnnouncer</name>
    <message>
        <source>%1.</source>
        <comment>Ends a spoken sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The frame moves to %1.</source>
        <comment>Said when the card under the keyboard frame was taken: %1 is the frame&apos;s new place</comment>
        <translation>ينتقل الإطار إلى %1.</translation>
    </message>
    <message>
        <source>%1 turns up the %2, row %3, card %4</source>
        <comment>%1 is a player&apos;s name, %2 a card&apos;s name, %3 and %4 its place</comment>
        <translation>%1 يكشف: %2، الصف %3، الورقة %4</translation>
    </message>
    <message>
        <source>A pair: %1 takes the %2 and has %3</source>
        <comment>%1 is a player&apos;s name, %2 a rank in the plural (&quot;Queens&quot;), %3 the player&apos;s points</comment>
        <translation>زوج: %1 يأخذ %2، ونقاطه %3</translation>
    </message>
    <message>
        <source>No pair: %1</source>
        <comment>%1 says whose turn it is now</comment>
        <translation>لا زوج، %1</translation>
    </message>
    <message>
        <source>New deal: %1</source>
        <comment>%1 says whose turn it is</comment>
        <translation>توزيع جديد، %1</translation>
    </message>
    <message>
        <source>%1 wins, %2 to %3</source>
        <comment>%1 is the winner&apos;s name, %2 the winner&apos;s points, %3 the other player&apos;s</comment>
        <translation>فاز %1، %2 مقابل %3</translation>
    </message>
    <message>
        <source>A tie, %1 each</source>
        <comment>%1 is the points each player has</comment>
        <translation>تعادل، %1 لكل لاعب</translation>
    </message>
    <message>
        <source>The frame is on %1</source>
        <comment>%1 is the place of the card under the keyboard frame</comment>
        <translation>الإطار على %1</translation>
    </message>
    <message>
        <source>%1 has %2, %3 has %4</source>
        <comment>The scores: %1 and %3 are the players&apos; names, %2 and %4 their points</comment>
        <translation>نقاط %1: %2، ونقاط %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pair(s) left</source>
        <comment>%1 says whose turn it is; %n counts the pairs still on the table</comment>
        <translation>
            <numerusform>%1، بقي من الأزواج %n</numerusform>
            <numerusform>%1، بقي من الأزواج %n</numerusform>
            <numerusform>%1، بقي من الأزواج %n</numerusform>
            <numerusform>%1، بقيت %n أزواج</numerusform>
            <numerusform>%1، بقي %n زوجًا</numerusform>
            <numerusform>%1، بقي %n زوج</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, card %2, %3</source>
        <comment>A card&apos;s place inside a sentence: %1 its row, %2 its place in the row, %3 its name or &quot;face down&quot;</comment>
        <translation>الصف %1، الورقة %2، %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <comment>%1 is the name of the player who plays now</comment>
        <translation>الدور على %1</translation>
    </message>
    <message>
        <source>Press F2 for another game</source>
        <translation>اضغط F2 لبدء لعبة أخرى</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>تو&amp;زيع</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>الخيا&amp;رات</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>مو&amp;اضيع المساعدة</translation>
    </message>
    <message>
        <source>&amp;About Twinflip</source>
        <translation>حول &amp;Twinflip</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Twinflip Help</source>
        <translation>مساعدة Twinflip</translation>
    </message>
    <message>
        <source>is not a regular file, so it is not shown</source>
        <translation>ملف غير عادي، فلا يمكن عرضه</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, more than a help page can be, so it is not shown</source>
        <translation>حجم الملف أكبر من %1 ميغابايت، أي أكبر مما يمكن أن تكون عليه صفحة مساعدة، فلا يمكن عرضه</translation>
    </message>
    <message>
        <source>is outside the help&apos;s folder, so it is not shown</source>
        <translation>الملف خارج مجلد المساعدة، فلا يمكن عرضه</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <comment>%1 is the system&apos;s reason</comment>
        <translation>تعذّرت قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>The help file could not be found.

It should be at:
%1</source>
        <translation>تعذّر العثور على ملف المساعدة.

يُفترض أن يكون في:
‎%1</translation>
    </message>
    <message>
        <source>This page could not be found.

It should be at:
%1</source>
        <translation>تعذّر العثور على هذه الصفحة.

يُفترض أن تكون في:
‎%1</translation>
    </message>
    <message>
        <source>%1 %2.

It is at:
%3</source>
        <extracomment>%1 is &quot;The help file&quot; or &quot;This page&quot;, %2 why it is not shown, %3 where it is</extracomment>
        <translation>%1: %2.

المسار:
‎%3</translation>
    </message>
    <message>
        <source>The help file</source>
        <translation>ملف المساعدة</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>هذه الصفحة</translation>
    </message>
</context>
<context>
    <name>OpenDisplay</name>
    <message>
        <source>window-system platform &quot;%1&quot; could not be started</source>
        <translation>تعذّر تشغيل منصة نظام النوافذ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from -display)</source>
        <translation>شاشة X &quot;%1&quot; (من -display)</translation>
    </message>
    <message>
        <source>X display &quot;%1&quot; (from DISPLAY)</source>
        <translation>شاشة X &quot;%1&quot; (من DISPLAY)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>المتغير DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>twinflip: no display could be opened: %1</source>
        <translation>twinflip: تعذّر فتح أي شاشة: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Twinflip - Options</source>
        <translation>الخيارات - Twinflip</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>رزمة الورق</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>أوقات الانتظار</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>عند الخروج</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>اللاعب الأول</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>اللاعب الثاني</translation>
    </message>
    <message>
        <source>Remeber Options on Exit</source>
        <comment>Remember the options when the game ends</comment>
        <translation>تذكّر الخيارات عند الخروج</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>A player who is a person, not the computer</comment>
        <translation>إنسان</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>A player played by the computer</comment>
        <translation>كمبيوتر</translation>
    </message>
    <message>
        <source>Novice</source>
        <comment>The lowest skill of the computer</comment>
        <translation>مبتدئ</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>The highest skill of the computer</comment>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>مدة الانتظار بالثواني</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <comment>How long a pair stays up before it is taken</comment>
        <translation>عند وجود زوج</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <comment>How long two different cards stay up before they turn back</comment>
        <translation>عند عدم وجود زوج</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <comment>The pause between the computer&apos;s first and second card</comment>
        <translation>بين اختيارات الكمبيوتر</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <comment>The pause before two computers start the next game</comment>
        <translation>بين مباريات الكمبيوتر</translation>
    </message>
    <message>
        <source>In seconds, from %1 to %2</source>
        <translation>بالثواني، من %1 إلى %2</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>%1&apos;s name</source>
        <translation>اسم %1</translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4)</source>
        <translation>من %1 (%2) إلى %3 (%4)</translation>
    </message>
    <message>
        <source>%1&apos;s skill</source>
        <translation>مهارة %1</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player One</source>
        <extracomment>The name a player has until one is typed in</extracomment>
        <translation>اللاعب الأول</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>اللاعب الثاني</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as RTL for a language written from right to left, LTR for any other</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole; it is kept as %2 and rewritten</source>
        <translation>Twinflip: تعذّرت قراءة ملف الإعدادات %1 كاملًا؛ حُفظ باسم %2 وأُعيدت كتابته</translation>
    </message>
    <message>
        <source>Twinflip: the settings file %1 could not be read whole, nor kept as %2; it is left as it is</source>
        <translation>Twinflip: تعذّرت قراءة ملف الإعدادات %1 كاملًا، وتعذّر حفظه باسم %2؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>Twinflip: %1 is not a regular file; the game plays on the defaults and leaves it alone</source>
        <translation>Twinflip: الملف %1 ليس ملفًا عاديًا؛ تستمر اللعبة بالخيارات الافتراضية ولا تمسّه</translation>
    </message>
    <message>
        <source>Twinflip: cannot write the settings file %1: %2</source>
        <comment>%1 is the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Twinflip: تتعذّر كتابة ملف الإعدادات %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>%1 : %2</source>
        <comment>A player&apos;s score in the status bar: %1 is the player&apos;s name, %2 the points</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <comment>The status bar during a game: %1 is the name of the player who plays now</comment>
        <translation>دور %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>اضغط [F2] إذا أردت أن تلعب لعبة أخرى.</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <comment>The banner over the table when a game ends with equal scores</comment>
        <translation>تعادل!</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <comment>The banner&apos;s first line when a game has a winner</comment>
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <comment>The banner&apos;s second line: %1 is the winner&apos;s name</comment>
        <translation>فاز %1!</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Table</source>
        <comment>The accessible name of the area where the cards lie</comment>
        <translation>الطاولة</translation>
    </message>
</context>
</TS>
